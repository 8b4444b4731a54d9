#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"

// What the game puts into the framework's two scenes beyond the framework's own objects.
struct FrameworkScenes {
  // The allowed-character set the name fields keep (read and checked at start-up).
  std::string customFont;
  // The debug switch's scene setting; it takes effect only in builds with the developer tools.
  bool debug = false;
  // Adds the game's residents to the splash (they mark themselves to survive scene loads).
  std::function<void(engine::GameObject& splash)> fillSplash;
  // Adds the game's resident objects under the screen manager's object once "Scene_Main" is built.
  std::function<void(engine::GameObject& sceneManagerObject)> fillMain;
};

// Registers the splash scene "Scene_Blank" (its cover, the sound manager and the debug switch),
// the resident scene "Scene_Main" (screen manager, loading fade, loading picture, guide
// character, screen fit, message dialog, touch picture and allowed-character set) and, for
// every screen whose template is not registered yet, a placeholder template that holds nothing
// but its layer. The program then starts with `engine.LoadSceneNow(kFirstSceneName)`.
inline constexpr const char* kFirstSceneName = "Scene_Blank";
void RegisterFrameworkScenes(engine::Engine& engine, FrameworkScenes scenes = {});
