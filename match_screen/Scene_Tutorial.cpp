#include "match_screen/Scene_Tutorial.h"

#include "data/save/GameSaveData.h"
#include "framework/audio/AudioManager.h"
#include "match/ball/BallManager.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/context/MatchBanners.h"
#include "match_screen/MatchSetup.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_presentation/tutorial/TutorialManager.h"
#include "services/ads/AdManager.h"

namespace {
using Mode = GameSaveData::MainGameMode;
}  // namespace

// ---- Set-up ----

void Scene_Tutorial::Resume() {
  StateBaseClass::Resume();
  OpenLayer();
  if (AdManager::instance) AdManager::instance->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  GameSaveData::SetSelectMainGameMode(Mode::TUTORIAL);
  MatchSetup::PlayMusic();
  GameSaveData::SetSelectBallNo(0, static_cast<int>(Mode::TUTORIAL));
  GameSaveData::SetSelectArea(0, Mode::TUTORIAL);
  ConnectContext();
  tutorialManager->Init();
  InitManagers();
  SetState(StateMethod(this, &Scene_Tutorial::StateMainInit), StateMethod(this, &Scene_Tutorial::StateMain));
}

void Scene_Tutorial::ConnectContext() {
  MatchSetup::ConnectContext(MatchSetup::HeldManagers(*this), context_, banners_);
  context_.tutorial = tutorialManager.get();
  tutorialManager->context = &context_;
  tutorialManager->teamControl = mainCharacterManager.get();
}

// The court is built once: the match's tutorial court set-up is the same as its first one, and
// a second build would stand a second stage, with its scenery and sounds, on the first.
void Scene_Tutorial::InitManagers() {
  controllerManager->Init();
  tutorialManager->ShowPad();
  fieldManager->Init();
  ballManager->Init();
  characterNameManager->Init();
  mainCharacterManager->TutorialInit();
  mainGameManager->TutorialInit();
  gameUiManager->TutorialInit();
  tutorialManager->ChangeUniform();
}

// ---- The frame ----

// Stepped on the fixed step, as the match is, so that the practice plays the same at any
// display rate.
void Scene_Tutorial::FixedUpdate() {
  if (IsMainState()) TutorialFrame();
}

void Scene_Tutorial::TutorialFrame() {
  controllerManager->UpdateMethod();
  mainCharacterManager->TutorialUpdate();
  ballManager->UpdateMethod();
  mainGameManager->TutorialUpdateMethod();
  fieldManager->TutorialUpdate();
  gameUiManager->UpdateMethod();
}

// ---- Layer and skip ----

void Scene_Tutorial::OpenLayer() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &Scene_Tutorial::LayerEnd));
}

bool Scene_Tutorial::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &Scene_Tutorial::LayerEnd);
}

void Scene_Tutorial::ClickTutorialSkip() {
  if (!IsActive()) return;
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
  GameSaveData::SetTutorial(true);
  tutorialManager->RestorePad();
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TITLE);
}

void Scene_Tutorial::OnDestroy() {
  // The context points into this screen; the managers leave with it.
  MatchSetup::PointManagersAt(MatchSetup::HeldManagers(*this), nullptr);
}
