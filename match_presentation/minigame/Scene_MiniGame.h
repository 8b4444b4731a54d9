#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/tween/Easing.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "match/context/MatchContext.h"
#include "match_presentation/minigame/MiniGameTime.h"

class BallManager;
class ControllerManager;
class FieldManager;
class MainCharacterManager;
class MiniGameCharacterController;
class MiniGameResult;
class MiniGameTarget;

// The spike mini-game screen (MINI_GAME): a start dialog, locked for five hours of the device
// clock after each game; then the toss and spike, the camera following it, and the result.
class Scene_MiniGame : public StateBaseClass {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_MiniGame";
  static constexpr const char* PREF_MINIGAME_SAVE_TIME = MiniGameTime::PREF_MINIGAME_SAVE_TIME;
  static constexpr double PREF_MINIGAME_TIME_SPAN = MiniGameTime::PREF_MINIGAME_TIME_SPAN;
  static constexpr int MIN_POINT = 50;
  static constexpr float BGM_VOLUME = 0.75f;
  static constexpr float CHARA_SCALE = 1.05f;
  static constexpr float START_TIME = 1.0f;
  static constexpr float SHOOT_TIME = 4.0f;
  static constexpr float BALL_DROP_TIME = 2.0f;

  enum class CameraType { START = 0, KICK_CHECK = 1, SHOOT = 2, RESULT = 3 };

  engine::Ref<engine::GameObject> cameraRoot;
  engine::Ref<engine::Camera> mainCamera;
  std::array<engine::Ref<engine::GameObject>, 3> cameraMoveAnchor{};
  engine::Ref<engine::GameObject> startDialog;
  engine::Ref<engine::GameObject> startCharaAnchor;
  engine::Ref<engine::GameObject> timeCheckDialog;
  // Held back while the lock dialog shows, so that a locked game cannot be started.
  engine::Ref<engine::GameObject> startButton;
  engine::Ref<engine::TextRenderer> timeText;
  engine::Ref<engine::GameObject> descBack;
  engine::Ref<MiniGameTarget> targetObj;
  engine::Ref<MiniGameResult> miniGameResult;
  engine::Ref<MiniGameCharacterController> miniGameCharacterController;
  // The court, the ball and the touch controller of the match, placed by the template, and its
  // team control with no teams, which the spiker's attack and spike go through.
  engine::Ref<FieldManager> fieldManager;
  engine::Ref<BallManager> ballManager;
  engine::Ref<ControllerManager> controllerManager;
  engine::Ref<MainCharacterManager> mainCharacterManager;
  bool showStickDefault = true;
  bool isBallDrop = false;
  float updateCount = 0.0f;
  int debugParamater = 0;

  void ResetScene();
  void OpenLayer();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene();
  bool IsActive();
  bool IsBtnActive() { return IsActive(); }
  bool CheckTime() const;
  engine::DateTime GetSaveTime() const { return MiniGameTime::GetSaveTime(); }
  void MoveCamera(CameraType type, float delayTime, float moveTime, engine::EaseType easeType);
  void BallDrop();

  void ClickStartButton();
  void ClickReturnBtn();
  void ClickDebugButton();
  void ClickDebugRetryButton();

  // Which state runs, for the screen's observers.
  bool IsStartDialog() const { return IsState(StateMethod(const_cast<Scene_MiniGame*>(this), &Scene_MiniGame::StateStartDialog)); }
  bool IsResult() const { return IsState(StateMethod(const_cast<Scene_MiniGame*>(this), &Scene_MiniGame::StateResult)); }
  bool IsBallDropState() const { return IsState(StateMethod(const_cast<Scene_MiniGame*>(this), &Scene_MiniGame::StateBallDrop)); }
  MatchContext& Context() { return context_; }

  void Update() override;
  void OnDisable() override;

 protected:
  void Resume() override;

 private:
  void PlayMusic();
  void ShowLock(bool show);
  void UpdateCountdown();
  bool IsFading() const;
  void PlayButtonSound() const;
  void StateStartDialogInit();
  void StateStartDialog() {}
  void StateStartInit();
  void StateStart();
  void StateKickCheckInit();
  void StateKickCheck();
  void StateShootInit();
  void StateShoot();
  void StateBallDropInit() {}
  void StateBallDrop();
  void StateResultInit();
  void StateResult();

  MatchContext context_;
};
