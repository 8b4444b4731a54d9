/*
 * Runs one match from set-up to result. Resume connects the managers through context_, initialises
 * them and enters the start state, which passes on to StateMain; only in that state does
 * FixedUpdate step the match. The referee's callback moves the screen to the game-end state, which
 * stops the stepping and opens the result panel. The pause and result panels are built on demand
 * and borrow context_, which belongs to this screen.
 */
#include "match_screen/Scene_MainGame.h"

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/math/Quaternion.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/context/MatchBanners.h"
#include "match_screen/MatchSetup.h"
#include "match/ball/BallManager.h"
#include "match/controller/ControllerManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/pause/PauseManager.h"
#include "match_presentation/result/ResultManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "services/ads/AdManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;

bool IsMode(Mode mode) { return GameSaveData::CheckSelectMainGameMode(mode); }

}  // namespace

// ---- Set-up ----

void Scene_MainGame::Resume() {
  StateBaseClass::Resume();
  OpenLayer();
  if (AdManager::instance) AdManager::instance->ShowBanner(AdManager::BANNER_POS::BOTTOM, !IsMode(Mode::MULTI));
  MatchSetup::PlayMusic();
  if (IsMode(Mode::SINGLE)) SchoolData::CreateEnemyData(-1);
  // Connecting comes before initialising, because InitManagers reaches the managers through
  // context_.
  ConnectContext();
  InitManagers();
  SetState(StateMethod(this, &Scene_MainGame::StateStartInit), StateMethod(this, &Scene_MainGame::StateStart));
  if (AdManager::instance) AdManager::instance->SetIsPlayedAnyMode(true);
}

// The hook may swap managers in the context for doubles before they are set up.
void Scene_MainGame::ConnectContext() {
  MatchSetup::ConnectContext(MatchSetup::HeldManagers(*this), context_, banners_);
  if (contextHook) contextHook(context_);
}

// Each manager reads its own settings; each relies on the ones before it.
void Scene_MainGame::InitManagers() {
  // Going through context_ means that doubles placed by the hook are the ones set up here and
  // stepped in MatchFrame. The name manager is reached through the screen's own reference.
  context_.controller->Init();
  context_.field->Init();
  context_.ball->Init();
  characterNameManager->Init();
  context_.team->Init();
  context_.referee->Init([this] { GameEndCallBack(); });
  context_.display->Init();
}

// ---- States ----

void Scene_MainGame::StateStart() {
  SetState(StateMethod(this, &Scene_MainGame::StateMainInit), StateMethod(this, &Scene_MainGame::StateMain));
}

// The match steps on the fixed step only, so that it plays the same for the same inputs
// whatever the display's frame rate; timers read the fixed step as their frame time.
void Scene_MainGame::FixedUpdate() {
  if (IsState(this, &Scene_MainGame::StateMain)) MatchFrame();
}

void Scene_MainGame::MatchFrame() {
  // Returning before the first manager freezes the whole match at once, so no manager runs ahead
  // of the others. The reference is empty until the first pause builds the panel.
  if (pauseManager && pauseManager->IsShow()) return;
  context_.controller->UpdateMethod();
  context_.team->UpdateMethod();
  context_.ball->UpdateMethod();
  context_.referee->UpdateMethod();
  context_.field->UpdateMethod();
  context_.display->UpdateMethod();
}

void Scene_MainGame::GameEndCallBack() {
  SetState(StateMethod(this, &Scene_MainGame::StateGameEndInit), StateMethod(this, &Scene_MainGame::StateGameEnd));
}

void Scene_MainGame::StateGameEndInit() {
  // The flag stays set for the life of this screen object, so entering the state again opens no
  // second result panel.
  if (isGameEnd_) return;
  isGameEnd_ = true;
  // Done before the panel is built, so the device's own sleep setting returns even if the panel
  // cannot be created.
  engine::DeviceServices::Current().screenSleep().Set(engine::ScreenSleepSetting::SystemSetting);
  engine::GameObject* result = gameObject().engine().templates().Instantiate(
      RESULT_MANAGER, transform().position(), engine::Quaternion::identity(), uiAnchor.get());
  if (!result) return;
  resultManager_ = result->GetComponent<ResultManager>();
  if (!resultManager_) return;
  // The panel gets its context before Open, so that opening can already read the match.
  resultManager_->context = &context_;
  resultManager_->Open();
}

// ---- Pause, layer and background ----

void Scene_MainGame::OpenLayer() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &Scene_MainGame::LayerEnd));
}

// The callback set by OpenLayer doubles as a marker: the screen is active while the current
// layer's close callback is its own. With another callback current, or no SceneManager, pause
// requests are ignored.
bool Scene_MainGame::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &Scene_MainGame::LayerEnd);
}

void Scene_MainGame::LayerEnd(SceneManager::LayerCloseType) { ClickPauseButton(); }

// Shared by the pause button, the closing of the layer and the application's move to the
// background. An online match cannot be paused this way. The panel is built on the first request
// and reused afterwards.
void Scene_MainGame::ClickPauseButton() {
  if (!IsActive() || IsMode(Mode::NETWORK)) return;
  if (!pauseManager) {
    engine::GameObject* pause = gameObject().engine().templates().Instantiate(
        PAUSE_MANAGER, uiAnchor->transform().position(), engine::Quaternion::identity(), uiAnchor.get());
    if (pause) pauseManager = pause->GetComponent<PauseManager>();
  }
  if (!pauseManager) return;
  pauseManager->context = &context_;
  pauseManager->Open();
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void Scene_MainGame::OnApplicationPause(bool isPause) {
  if (isPause) {
    // An online match is not paused, so the time of leaving is noted and judged on return; other
    // modes open the pause screen.
    if (IsMode(Mode::NETWORK)) {
      saveTime = engine::DeviceClock::Current().Now();
      isSaveTime = true;
    } else {
      ClickPauseButton();
    }
    return;
  }
  // A return with no departure on record (the system reports one at start) measures nothing.
  if (IsMode(Mode::NETWORK) && !isShowCutNetworkDialog && isSaveTime) CheckCutNetwork();
}

void Scene_MainGame::CheckCutNetwork() {
  // An absence of 59.9 seconds returns here, while exactly 60 counts as a lost connection. Each
  // departure overwrites saveTime, so separate short absences do not add up.
  if ((engine::DeviceClock::Current().Now() - saveTime).TotalSeconds() < CUT_NETWORK_SECONDS) return;
  isShowCutNetworkDialog = true;
  if (auto dialog = DM::Instance()) {
    // The list alternates keys and values. The callback captures nothing of this screen, so it
    // does not depend on the screen still existing when the dialog closes.
    dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string("通信が切断されました\nタイトルへ戻ります"),
                        DM::PARAM_LIST::SHOW_BACK_FADE, true, DM::PARAM_LIST::CALL_BACK, DMValue([] {
                          if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TITLE);
                        })});
  }
  // The game is paused even when there is no dialog manager to show the message.
  SetPauseFlg(PAUSE_LEVEL::GAME);
}

void Scene_MainGame::OnDestroy() {
  // The context points into this screen; the managers leave with it.
  if (fieldManager) fieldManager->context = nullptr;
  // Each reference is tested first, since a manager may already be gone when the screen is
  // destroyed.
  if (ballManager) ballManager->context = nullptr;
  if (mainCharacterManager) mainCharacterManager->context = nullptr;
  if (mainGameManager) mainGameManager->context = nullptr;
  if (gameUiManager) gameUiManager->context = nullptr;
  if (characterNameManager) characterNameManager->context = nullptr;
}
