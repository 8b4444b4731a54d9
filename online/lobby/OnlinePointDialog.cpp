/*
 * Runs the sale of one extra battle. Show opens the frame at once and pops the dialog in after a
 * short delay; ClickPoint either pays, lowers the day's count and starts the search, or swaps this
 * dialog for an offer of free points. The balance lives in GameSaveData, and ShowBalance rewrites
 * the label after a purchase or a video reward.
 */
#include "online/lobby/OnlinePointDialog.h"

#include "services/points/PointGetManager.h"
#include "data/points/PointGetProduction.h"
#include "data/save/GameSaveData.h"
#include "engine/sprite/RichLabel.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "framework/screens/SceneManager.h"
#include "online/OnlinePopup.h"
#include "online/lobby/OnlineMain.h"
#include "services/ads/AdManager.h"
#include "framework/widgets/TitleWidgets.h"

// Hides the dialog the first time the component is enabled; later enabling leaves an open dialog
// alone.
void OnlinePointDialog::OnEnable() {
  if (firstEnabled_) return;
  firstEnabled_ = true;
  if (dialog) dialog->SetActive(false);
  if (Frame) Frame->SetActive(false);
}

void OnlinePointDialog::Show() {
  if (Frame) Frame->SetActive(true);
  Invoke("ShowInvoke", SHOW_DELAY, [this] { ShowInvoke(); });
  ShowBalance();
}

void OnlinePointDialog::ShowInvoke() {
  if (!dialog) return;
  dialog->SetActive(true);
  online_popup::PopIn(*dialog);
}

void OnlinePointDialog::ClickHide() {
  PlayButtonSound();
  Hide();
}

void OnlinePointDialog::Hide() {
  if (dialog) online_popup::PopOut(*dialog);
  if (Frame) Frame->SetActive(false);
  // The frame is already off, so IsShowDialog answers false at once, while the dialog object is
  // switched off after the delay that the closing animation gets.
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
  if (onlineMain) onlineMain->stateType = OnlineMain::STATE_TYPE::NONE;
}

void OnlinePointDialog::HideInvoke() {
  if (dialog) dialog->SetActive(false);
}

void OnlinePointDialog::ClickPoint() {
  const int balance = GameSaveData::GetHavePoint();
  PlayButtonSound();
  // Exactly 100 points are enough and leave 0; with 99 the dialog closes and the offer opens,
  // whose first button runs ClickPoingGet and whose second does nothing.
  if (balance < BATTLE_POINT) {
    Hide();
    if (auto message = DM::Instance()) {
      using P = DM::PARAM_LIST;
      engine::Ref<OnlinePointDialog> self(*this);
      message->OpenDialog({P::DIALOG_TEXT, DM::List({"ポイントが足りません", "無料でポイントを", "獲得しますか？"}),
                           P::BUTTON_TEXT, DM::List({"はい", "いいえ"}), P::CALL_BACK,
                           DM::List({DMValue::CallBack([self] {
                                       if (self) self->ClickPoingGet();
                                     }),
                                     DMValue::CallBack([] {})})});
    }
    return;
  }
  GameSaveData::ReduceHavePoint(BATTLE_POINT, true);
  ShowBalance();
  // The count goes down before the search begins, since the search opens this dialog when the
  // day's battles are used up.
  if (minusDayBattleNum) minusDayBattleNum();
  if (findRival) findRival();
  Hide();
}

void OnlinePointDialog::ClickPoingGet() {
  auto manager = SceneManager::Instance();
  if (manager && manager->GetFadeFlg()) return;
  if (auto points = PointGetManager::Instance()) points->OpenDialog();
  PlayButtonSound();
}

void OnlinePointDialog::PlayVideoAd() {
  if (auto audio = AudioManager::Instance()) audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
  if (!AdManager::instance) return;
  engine::Ref<OnlinePointDialog> self(*this);
  AdManager::instance->PlayVideoAds([self](bool success) {
    if (self) self->CompleteVideoAd(success);
  });
}

// The points depend on the ad's success, but the music stopped by PlayVideoAd resumes either way
// when sound is on.
void OnlinePointDialog::CompleteVideoAd(bool success) {
  if (success) {
    GameSaveData::AddHavePoint(VIDEO_POINT, true);
    ShowBalance();
    if (auto production = PointGetProduction::Instance()) production->Play(VIDEO_POINT, false);
  }
  auto audio = AudioManager::Instance();
  if (audio && audio->IsSound()) {
    audio->BgmPlay(AudioManager::BGM_INDEX::ONLINE_BATTLE, true, 0, MUSIC_VOLUME, 1, 0);
  }
}

void OnlinePointDialog::ShowBalance() {
  if (pointText) pointText->SetText(PointText(GameSaveData::GetHavePoint()));
}
