/*
 * Opens and closes the pause panel as a layer of the scene manager and handles its buttons. Open
 * registers LayerEnd as the layer's close callback, and IsActive recognises the panel by finding
 * that callback current. Each click handler asks IsActive first, so clicks do nothing while
 * another layer's callback is current. The ways out go through Confirm, whose action closes the
 * pause and then requests the next scene.
 */
#include "match_presentation/pause/PauseManager.h"

#include "data/save/GameSaveData.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/core/StateBaseClass.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/Scene_Help.h"
#include "match/controller/ControllerManager.h"
#include "match/team/MainCharacterManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;

bool IsMode(Mode mode) { return GameSaveData::CheckSelectMainGameMode(mode); }

void GoTo(Scene scene) {
  if (auto manager = SceneManager::Instance()) manager->NextScene(scene, SceneManager::FadeType::OUT);
}

}  // namespace

void PauseManager::PlayButtonSound() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void PauseManager::Open() {
  // This registration is what makes IsActive true; without it ClosePause and the buttons would
  // return at once.
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &PauseManager::LayerEnd));
  if (positionButton) positionButton->SetActive(!IsMode(Mode::MULTI));
  if (underButton) underButton->SetActive(IsMode(Mode::SINGLE) || IsMode(Mode::MULTI));
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  if (scoreTable) {
    // The table gets its match before it is told to fill in the scores.
    scoreTable->context = context;
    scoreTable->SettingScoreData(true);
  }
  ShowPadSprite();
  if (pauseObj) pauseObj->SetActive(true);
}

bool PauseManager::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &PauseManager::LayerEnd);
}

void PauseManager::LayerEnd(SceneManager::LayerCloseType) { ClosePause(); }

void PauseManager::ClosePause() {
  // When the panel is not the current layer, nothing is changed: neither the panel nor the pause
  // level.
  if (!IsActive()) return;
  // The saved assist setting is read again at each close and stored inverted: assist on means
  // optional control off.
  if (auto team = CAC::MCM()) team->isOptionalControl = !GameSaveData::GetCharaControlAssist();
  if (pauseObj) pauseObj->SetActive(false);
  if (auto manager = SceneManager::Instance()) manager->CloseComplete();
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
}

void PauseManager::ShowPadSprite() {
  auto controller = CAC::CM();
  if (showControlPadBtn && controller) showControlPadBtn->SetSprite(controller->IsShowVirtualStick() ? PAD_ON : PAD_OFF);
}

void PauseManager::ClickSoundButton() {
  if (!IsActive()) return;
  PlayButtonSound();
}

void PauseManager::ClickHelpButton() {
  if (!IsActive()) return;
  if (auto help = Scene_Help::Instance()) help->ShowHelp(Scene_Help::HelpType::PLAY_DESC);
  PlayButtonSound();
}

void PauseManager::ClickChangeShowControlPad() {
  if (!IsActive()) return;
  if (auto controller = CAC::CM()) controller->SetIsShowVirtualStick(!controller->IsShowVirtualStick());
  // The picture is chosen from the controller's state, so it is refreshed after the switch.
  ShowPadSprite();
  PlayButtonSound();
}

void PauseManager::ClickCloseButton() {
  if (!IsActive()) return;
  ClosePause();
  PlayButtonSound();
}

void PauseManager::ClickPositionButton() {
  if (!IsActive()) return;
  // Side 0 is the side whose team card is opened.
  if (openSchoolDetailsHook) openSchoolDetailsHook(0);
  PlayButtonSound();
}

void PauseManager::Confirm(const std::string& text, std::function<void()> action) {
  auto dialog = DM::Instance();
  if (!dialog) return;
  // The two callbacks stand in the same order as the two labels: the first runs the action, the
  // second is empty, so declining leaves the match paused.
  dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::SHOW_BACK_FADE, true,
                      DM::PARAM_LIST::DIALOG_SIZE_H, DIALOG_SIZE_H, DM::PARAM_LIST::DIALOG_SIZE_W, DIALOG_SIZE_W,
                      DM::PARAM_LIST::CALL_BACK, DM::List({DM::CallBack(std::move(action)), DM::CallBack()}),
                      DM::PARAM_LIST::BUTTON_TEXT, DM::List({"はい", "いいえ"})});
}

void PauseManager::ClickTitleButton() {
  if (!IsActive()) return;
  PlayButtonSound();
  // The tournament text warns that leaving forfeits the match, under the same mode test that
  // ReturnTitle uses to carry it out.
  std::string text = IsMode(Mode::TOURNAMENT) ? "このままタイトルへ戻ると\n試合を棄権することになり\nます。よろしいでしょうか？"
                                              : "現在のゲームを終了して\nタイトルに戻ります";
  Confirm(text, [this] { ReturnTitle(); });
}

void PauseManager::ReturnTitle() {
  // The pause level is set through a static call and not tied to this panel, so it is lifted
  // before the scene changes.
  ClosePause();
  // The forfeit is made before the title is requested; in other modes nothing is given up.
  if (IsMode(Mode::TOURNAMENT)) GameSaveData::TournamentRetire(-1, -1, GameSaveData::TournamentType::MAX, true, true);
  GoTo(Scene::TITLE);
}

void PauseManager::ClickReturnCoatSelect() {
  if (!IsActive()) return;
  PlayButtonSound();
  Confirm("現在のゲームを終了して\nコート選択に戻ります", [this] {
    ClosePause();
    GoTo(Scene::AREA_SELECT);
  });
}

void PauseManager::ClickRetryButton() {
  if (!IsActive()) return;
  PlayButtonSound();
  // A retry requests the match scene afresh and does not reset the running match here.
  Confirm("リトライしますか？", [this] {
    ClosePause();
    GoTo(Scene::MAIN_GAME);
  });
}
