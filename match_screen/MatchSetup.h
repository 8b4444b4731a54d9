#pragma once

#include <memory>

#include "match/ball/BallTemplate.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class BallManager;
class CharacterNameManager;
class ControllerManager;
class FieldManager;
class GameUiManager;
class MainCharacterManager;
class MainGameManager;
class MatchBanners;
struct MatchContext;

// The match subsystem's registration: the screen template "Scene_MainGame" with its managers
// and court, the pause and result templates, and the CAC look-ups of the match managers.
// The program calls Register before the framework fills the screens still missing with
// placeholders.
class MatchSetup {
 public:
  static void Register(engine::Engine& engine);
  // The match's managers as a screen holds them, in their set-up order.
  struct Managers {
    ControllerManager* controller = nullptr;
    FieldManager* field = nullptr;
    BallManager* ball = nullptr;
    CharacterNameManager* names = nullptr;
    MainCharacterManager* team = nullptr;
    MainGameManager* referee = nullptr;
    GameUiManager* display = nullptr;
    engine::GameObject* uiAnchor = nullptr;
  };

  // The builder of "Scene_MainGame", for whoever needs the screen's objects without the
  // screen manager.
  static void BuildMainGame(engine::GameObject& screen);
  // The court, the ball (with the screen's own kind of ball when given), the display and the
  // managers of a match under `screen`: the match screen's and the tutorial's.
  static Managers BuildManagers(engine::GameObject& screen, BallTemplate::AddScript addBall = nullptr);
  // The managers a screen holds under the match screen's field names.
  template <class Screen>
  static Managers HeldManagers(const Screen& scene) {
    return {.controller = scene.controllerManager.get(),
            .field = scene.fieldManager.get(),
            .ball = scene.ballManager.get(),
            .names = scene.characterNameManager.get(),
            .team = scene.mainCharacterManager.get(),
            .referee = scene.mainGameManager.get(),
            .display = scene.gameUiManager.get(),
            .uiAnchor = scene.uiAnchor.get()};
  }
  // The match's music, unless it already plays: the match screen's and the tutorial's.
  static void PlayMusic();
  // Fills `context` with the managers, builds the banners under the referee's effect anchor into
  // `banners`, and points every manager at `context`.
  static void ConnectContext(const Managers& m, MatchContext& context, std::unique_ptr<MatchBanners>& banners);
  // Every manager reads the match's managers from `context` (none: they leave with the screen).
  static void PointManagersAt(const Managers& m, MatchContext* context);
  // Hands the managers to a screen that holds them under the match screen's field names.
  template <class Screen>
  static void PlaceManagers(Screen& scene, const Managers& m) {
    scene.controllerManager = m.controller;
    scene.fieldManager = m.field;
    scene.ballManager = m.ball;
    scene.characterNameManager = m.names;
    scene.mainCharacterManager = m.team;
    scene.mainGameManager = m.referee;
    scene.gameUiManager = m.display;
    scene.uiAnchor = m.uiAnchor;
  }
};
