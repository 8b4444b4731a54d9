#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The match subsystem's registration: the screen template "Scene_MainGame" with its managers
// and court, the pause and result templates, and the CAC look-ups of the match managers.
// The program calls Register before the framework fills the screens still missing with
// placeholders.
class MatchSetup {
 public:
  static void Register(engine::Engine& engine);
  // The builder of "Scene_MainGame", for whoever needs the screen's objects without the
  // screen manager.
  static void BuildMainGame(engine::GameObject& screen);
};
