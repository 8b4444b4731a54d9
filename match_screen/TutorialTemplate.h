#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
class Scene_Tutorial;
class TutorialManager;

// The stored screen "Scene_Tutorial" (the match's court, ball, display and managers, with the
// lesson driver, the guide marks and the explanation panel on the interface) and the tutorial's
// player template "TutorialCharacter".
class TutorialTemplate {
 public:
  static void Register(engine::TemplateRegistry& templates);
  static void Build(engine::GameObject& screen);

 private:
  static void BuildInterface(engine::GameObject& screen, Scene_Tutorial& scene, TutorialManager& manager);
  static void BuildMarks(engine::GameObject& ui, engine::GameObject& court, TutorialManager& manager);
};
