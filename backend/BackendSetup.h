#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// How the program puts the backend client's dialogs into its scenes: the failure dialog's
// templates at registration, and the one access dialog into "Scene_Main", so that every
// screen that makes a request shows it.
class BackendSetup {
 public:
  static void Register(engine::Engine& engine);
  static void BuildResidents(engine::GameObject& sceneManagerObject);

  BackendSetup() = delete;
};
