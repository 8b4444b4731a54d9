#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
class Scene_MiniGame;

// The stored screen "Scene_MiniGame": the match's court, ball and touch controller with the
// mini-game's setter, spiker, cursor and board of panels (MiniGameTemplate.cpp), and its
// dialogs and result view on the interface (MiniGameUiTemplate.cpp).
class MiniGameTemplate {
 public:
  static void Register(engine::TemplateRegistry& templates);
  static void Build(engine::GameObject& screen);

 private:
  static void BuildCourt(engine::GameObject& screen, Scene_MiniGame& scene);
  static void BuildPlayers(engine::GameObject& screen, Scene_MiniGame& scene);
  static void BuildBoard(engine::GameObject& parent, Scene_MiniGame& scene);
  static void BuildCameraAnchors(Scene_MiniGame& scene);
  static void BuildInterface(engine::GameObject& screen, Scene_MiniGame& scene);
  static void BuildResult(engine::GameObject& ui, Scene_MiniGame& scene);
};
