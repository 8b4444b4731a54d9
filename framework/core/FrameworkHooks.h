#pragma once
#include <functional>

// Seams through which the screen manager, the splash and the advert manager reach services
// that other modules own (message dialog, help overlay, guide character, sound, point-get
// production, physics). Each module installs its hook when it is registered;
// an empty hook means the service is absent and the call is skipped.
struct FrameworkHooks {
  // Screen build, in the order the build calls them.
  std::function<void()> helpCloseComplete;       // help overlay's close-complete, when one exists
  std::function<void()> dialogCloseChangeScene;  // message dialog closed with CHANGE_SCENE
  std::function<void()> pointGetReset;           // point-get production reset, when one exists
  std::function<void()> hideGuideCharacter;      // guide character and its speech bubble hidden
  std::function<void()> stopEffectsAndVoices;    // effects, then boy voices, then girl voices
  std::function<void()> resetPhysicsGravity;
  std::function<void()> releaseUnusedResources;  // after a discarded screen or a first build

  // Splash: true once the sound catalogue is loaded. Absent: nothing to wait for.
  std::function<bool()> isSoundLoaded;
  std::function<void()> playButtonSound;

  // Advert manager.
  std::function<void(float)> setMusicVolume;
  std::function<void(int)> playPointGetProduction;

  static FrameworkHooks& Get();
  // Drops every hook (tests start from a clean slate).
  static void Reset();
};

// Calls a hook when it is installed.
template <class F, class... Args>
void CallHook(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
