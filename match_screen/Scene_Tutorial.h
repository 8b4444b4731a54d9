#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
class TutorialManager;

// The tutorial screen (TUTORIAL): the match's managers in their tutorial variants, driven on
// every fixed step in the match's order, with the lesson driver on top. The back key does
// nothing here; the skip button and the end of the last lesson return to the title.
class Scene_Tutorial : public StateBaseClass {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_Tutorial";

  engine::Ref<engine::GameObject> uiAnchor;
  // The managers, placed by the screen's template.
  engine::Ref<ControllerManager> controllerManager;
  engine::Ref<FieldManager> fieldManager;
  engine::Ref<BallManager> ballManager;
  engine::Ref<CharacterNameManager> characterNameManager;
  engine::Ref<MainCharacterManager> mainCharacterManager;
  engine::Ref<MainGameManager> mainGameManager;
  engine::Ref<GameUiManager> gameUiManager;
  engine::Ref<TutorialManager> tutorialManager;

  void OpenLayer();
  void LayerEnd(SceneManager::LayerCloseType) {}
  void ReturnScene() {}
  bool IsActive();
  void ClickTutorialSkip();

  MatchContext& Context() { return context_; }
  bool IsMainState() const { return IsState(StateMethod(const_cast<Scene_Tutorial*>(this), &Scene_Tutorial::StateMain)); }

  void FixedUpdate() override;
  void OnDestroy() override;

 protected:
  void Resume() override;

 private:
  void ConnectContext();
  void InitManagers();
  void StateMainInit() {}
  void StateMain() {}
  void TutorialFrame();

  MatchContext context_;
  std::unique_ptr<MatchBanners> banners_;
};
