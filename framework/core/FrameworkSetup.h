#pragma once
#include <functional>

#include "engine/core/Engine.h"

// Registers the splash scene "Scene_Blank", the resident scene "Scene_Main" (screen manager,
// loading fade, loading picture) and, for every screen whose template is not registered yet,
// a placeholder template that holds nothing but its layer. The program then starts with
// `engine.LoadSceneNow(kFirstSceneName)`.
// `fillMain`, when given, adds the game's resident objects under the screen manager's object
// once "Scene_Main" is built.
inline constexpr const char* kFirstSceneName = "Scene_Blank";
void RegisterFrameworkScenes(engine::Engine& engine,
                             std::function<void(engine::GameObject& sceneManagerObject)> fillMain = {});
