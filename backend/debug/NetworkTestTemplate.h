#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The backend test screen as a stored template: a full-screen backdrop, the four labels above and the twelve request buttons below. The developer-tools build
// registers it; nothing in the game's menus leads to it.
class NetworkTestTemplate {
 public:
  static constexpr const char* kTemplate = "NetworkTest";
  static constexpr int kOrder = 900;

  static void Register(engine::Engine& engine);
  static void Build(engine::GameObject& root);

  NetworkTestTemplate() = delete;
};
