#pragma once
#include <functional>

#include "engine/datetime/DateTime.h"

// Seams through which the screen manager, the splash and the advert manager reach services
// that other modules own. Each owner installs its hook when it is registered; an empty hook
// means the service is absent and the call is skipped. Who fills each hook is said beside it.
struct FrameworkHooks {
  // Screen build, in the order the build calls them.
  std::function<void()> helpCloseComplete;       // Scene_Help::RegisterTemplate: its close-complete, when one exists
  std::function<void()> dialogCloseChangeScene;  // DM::Register: message dialog closed with CHANGE_SCENE
  std::function<void()> pointGetReset;           // RegisterPointGetTemplates (services/points), when one exists
  // AdManager::InstallHooks (services/ads): the banner and the native advert panels hidden, panel 0's
  // layer pushed.
  std::function<void()> hideAdvertsForNewScreen;
  std::function<void()> hideGuideCharacter;      // CharacterManager::RegisterTemplate: guide and bubble hidden
  std::function<void()> stopEffectsAndVoices;    // AudioManager::InstallHooks: effects, boy voices, girl voices
  std::function<void()> resetPhysicsGravity;     // GameDataSetup::InstallHooks (data/): the tables' gravity
  // Nobody yet: the engine keeps no cache of unused resources to release.
  std::function<void()> releaseUnusedResources;  // after a discarded screen or a first build

  // Splash: true once the sound catalogue is loaded. Absent: nothing to wait for.
  std::function<bool()> isSoundLoaded;    // AudioManager::InstallHooks
  std::function<void()> playButtonSound;  // AudioManager::InstallHooks

  // Advert manager.
  std::function<void(float)> setMusicVolume;        // AudioManager::InstallHooks
  std::function<void(int)> playPointGetProduction;  // RegisterPointGetTemplates (services/points)

  // Generated teams: the server clock. Absent: the device clock.
  std::function<engine::DateTime()> serverClock;  // CloudNetwork::Awake

  static FrameworkHooks& Get();
  // Drops every hook (tests start from a clean slate).
  static void Reset();
};

// Calls a hook when it is installed.
template <class F, class... Args>
void CallHook(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
