#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/datetime/DateTime.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "match/context/MatchBanners.h"
#include "match/context/MatchContext.h"

class BallManager;
class CharacterNameManager;
class ControllerManager;
class FieldManager;
class GameUiManager;
class MainCharacterManager;
class MainGameManager;
class PauseManager;
class ResultManager;

// The screen of a volleyball match (MAIN_GAME). Each time it is shown it sets the match up;
// then, on every fixed step while the pause screen is closed, it drives the match managers in
// their fixed order; it opens the pause screen on request, reacts to the application going to
// the background, and opens the result screen when the referee reports the end.
class Scene_MainGame : public StateBaseClass {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_MainGame";
  static constexpr const char* PAUSE_MANAGER = "PauseManager";
  static constexpr const char* RESULT_MANAGER = "ResultManager";
  // Seconds away from an online battle after which the connection counts as lost.
  static constexpr double CUT_NETWORK_SECONDS = 60.0;
  static inline float debugSpeedMag = 1.0f;
  // Called once the screen has connected its managers and before it sets them up: where a
  // test puts doubles in place of managers. Empty in the program.
  static inline std::function<void(MatchContext&)> contextHook;

  engine::Ref<PauseManager> pauseManager;
  engine::Ref<engine::GameObject> uiAnchor;
  engine::DateTime saveTime;
  bool isShowCutNetworkDialog = false;

  // The managers, placed by the screen's template.
  engine::Ref<ControllerManager> controllerManager;
  engine::Ref<FieldManager> fieldManager;
  engine::Ref<BallManager> ballManager;
  engine::Ref<CharacterNameManager> characterNameManager;
  engine::Ref<MainCharacterManager> mainCharacterManager;
  engine::Ref<MainGameManager> mainGameManager;
  engine::Ref<GameUiManager> gameUiManager;

  // The managers as the match reaches them, filled in the set-up order.
  MatchContext& Context() { return context_; }

  void ClickPauseButton();
  bool IsActive();
  void OpenLayer();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene() { ClickPauseButton(); }
  void ShowPause() {}

  void FixedUpdate() override;
  void OnApplicationPause(bool isPause) override;
  void OnDestroy() override;

  bool IsGameEnd() const { return isGameEnd_; }
  ResultManager* GetResultManager() const { return resultManager_.get(); }

 protected:
  void Resume() override;

 private:
  void ConnectContext();
  void InitManagers();
  void StateStartInit() {}
  void StateStart();
  void StateMainInit() {}
  void StateMain() {}
  void StateGameEndInit();
  void StateGameEnd() {}
  void GameEndCallBack();
  void MatchFrame();
  void CheckCutNetwork();

  MatchContext context_;
  std::unique_ptr<MatchBanners> banners_;
  engine::Ref<ResultManager> resultManager_;
  bool isGameEnd_ = false;
  bool isSaveTime = false;
};
