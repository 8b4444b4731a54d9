/*
 * Pays points for online battles and shows what was paid. Show records the face in dialogType,
 * pays at once and only then schedules the pop-in, so the payment does not depend on the
 * animation. ShowInvoke, Hide and the doubling counter find their face through dialogType again.
 * After a battle, ShowBattleResult picks the face from stored preferences; after an absence the
 * amount comes from the growth of the totals in myData. Closing runs in two stages, Hide and then
 * HideInvoke, which hands over to the reward manager.
 */
#include "online/lobby/OnlineBattleDialog.h"

#include <algorithm>
#include <cmath>

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/debug/ObjectStress.h"
#include "framework/dialogs/DM.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/OnlinePopup.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineMain.h"
#include "online/lobby/OnlineRewardManager.h"
#include "online/profile/OnlineUserData.h"
#include "title/ReviewDialog.h"
#include "services/ads/AdManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

constexpr const char* kTag = "OnlineBattleDialog";
using VOICE = AudioManager::VOICE_GIRL_INDEX;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

void Write(engine::RichLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::string OnlineBattleDialog::PointText(int point) {
  return "<color=#FF8282FF>" + std::to_string(point) + "Point</color><size=39><color=#FFFFFFFF> を</color></size>";
}

std::string OnlineBattleDialog::WeeklyText(int win, int lose) {
  return "<size=45>週の戦績</size> " + std::to_string(win) + "勝" + std::to_string(lose) + "敗";
}

std::string OnlineBattleDialog::OpponentText(int count) {
  return "<color=#FF8282FF>" + std::to_string(count) + "人</color>と対戦して\n";
}

std::string OnlineBattleDialog::RecordText(int win, int lose) {
  return std::to_string(win) + "勝" + std::to_string(lose) + "敗";
}

void OnlineBattleDialog::MarkBattlePayPending() {
  Prefs().SetInt(PREF_BATTLE_PAY_PENDING, 1);
  // Saved at once so that the mark survives if the app ends during the match.
  Prefs().Save();
}

bool OnlineBattleDialog::IsBattlePayPending() { return Prefs().GetInt(PREF_BATTLE_PAY_PENDING, 0) == 1; }

bool OnlineBattleDialog::ShowBattleResult() {
  if (!IsBattlePayPending()) return false;
  // Cleared before the payment, whose save flushes both, so a battle is never paid twice.
  Prefs().SetInt(PREF_BATTLE_PAY_PENDING, 0);
  const int result = Prefs().GetInt(DEFINE_BATTLE_RESULT, BATTLE_NO_RESULT);
  if (result < 0) {
    // No payment follows on this path to save the cleared mark, so it is saved here.
    Prefs().Save();
    return false;
  }
  // Anything from 2 up counts as a draw.
  const DIALOG_TYPE type = result == 0 ? DIALOG_TYPE::BATTLE_WIN
                           : result == 1 ? DIALOG_TYPE::BATTLE_LOSE
                                         : DIALOG_TYPE::BATTLE_DRAW;
  ShowFrame();
  Show(type);
  return true;
}

OnlineBattleDialog::Face OnlineBattleDialog::FaceOf(DIALOG_TYPE type) const {
  using F = CharacterManager::FaceType;
  switch (type) {
    case DIALOG_TYPE::BATTLE_WIN:
      return {WIN_POINT_NUM, "勝利獲得ポイント ", static_cast<int>(F::SP_1), static_cast<int>(VOICE::ONLINE_RESULT_WIN_0),
              VOICE_NUM_WIN, battleWinResult.get(), battleWinReward.get()};
    case DIALOG_TYPE::BATTLE_LOSE:
      return {LOSE_POINT_NUM, "負け獲得ポイント ", static_cast<int>(F::SP_3), static_cast<int>(VOICE::ONLINE_RESULT_LOSE_0),
              VOICE_NUM_LOSE, battleLoseResult.get(), battleLoseReward.get()};
    case DIALOG_TYPE::BATTLE_DRAW:
      return {DRAW_POINT_NUM, "引き分け獲得ポイント ", static_cast<int>(F::SP_2),
              static_cast<int>(VOICE::ONLINE_RESULT_DRAW_0), VOICE_NUM_DRAW, battleDrawResult.get(),
              battleDrawReward.get()};
    // The while-away face has no entry: PayWhileAway writes its labels directly, and the null
    // labels below make Write do nothing.
    case DIALOG_TYPE::BATTLE_LEFT: break;
  }
  return {0, "", 0, 0, 0, nullptr, nullptr};
}

void OnlineBattleDialog::Show(DIALOG_TYPE type) {
  // Reset before paying, because PayBattle fills getPointNum and the doubling relies on it. A
  // while-away payment leaves it at 0.
  getPointNum = 0;
  isGetDoublePoint = false;
  for (auto& button : doublePointButton) {
    if (button) button->SetColor({1, 1, 1, 1});
  }
  dialogType = type;
  if (type == DIALOG_TYPE::BATTLE_LEFT) {
    // Nothing earned means no frame and no pop-in.
    if (!PayWhileAway()) return;
  } else {
    PayBattle();
  }
  ShowFrame();
  Invoke("ShowInvoke", SHOW_DELAY, [this] { ShowInvoke(); });
}

void OnlineBattleDialog::PayBattle() {
  const Face face = FaceOf(dialogType);
  const OnlineUserData* my = sceneOnline ? sceneOnline->myData.get() : nullptr;
  // Without the player's record the week reads 0 to 0, but the points are still paid.
  const int weeklyWin = my ? my->weeklyWin : 0;
  const int weeklyLose = my ? my->weeklyLose : 0;
  GameSaveData::AddHavePoint(face.points, true);
  engine::Log::Write(kTag, face.log + std::to_string(face.points));
  getPointNum = face.points;
  Write(face.result, WeeklyText(weeklyWin, weeklyLose));
  Write(face.reward, PointText(face.points));
  ShowGuide(face);
}

bool OnlineBattleDialog::PayWhileAway() {
  const OnlineUserData* my = sceneOnline ? sceneOnline->myData.get() : nullptr;
  if (!my) return false;
  // Earnings are the growth since the stored counts, which are only read here; they have to be
  // moved on elsewhere before the next call.
  const int win = my->totalWin - Prefs().GetInt(OnlineMain::DEFINE_BEFORE_WIN, 0);
  const int lose = my->totalLose - Prefs().GetInt(OnlineMain::DEFINE_BEFORE_LOSE, 0);
  const int draw = my->totalDraw - Prefs().GetInt(OnlineMain::DEFINE_BEFORE_DRAW, 0);
  // The cap applies to each kind separately. Growth of 25 wins, 3 losses and 1 draw pays 50 * 20 +
  // 10 * 3 + 20 * 1 = 1050; the opponent text still says 29, while the record text shows the
  // capped 20 wins and 3 losses.
  const int cappedWin = std::min(win, ABSENCE_COUNT_MAX);
  const int cappedLose = std::min(lose, ABSENCE_COUNT_MAX);
  const int cappedDraw = std::min(draw, ABSENCE_COUNT_MAX);
  const int points =
      ABSENCE_WIN_POINT * cappedWin + ABSENCE_LOSE_POINT * cappedLose + ABSENCE_DRAW_POINT * cappedDraw;
  if (points > 0) {
    GameSaveData::AddHavePoint(points, true);
    engine::Log::Write(kTag, "いないとき獲得ポイント " + std::to_string(points));
  }
  Write(battleLeftNum.get(), OpponentText(win + lose + draw));
  Write(battleLeftResult.get(), RecordText(cappedWin, cappedLose));
  Write(battleLeftReward.get(), PointText(points));
  return points > 0;
}

void OnlineBattleDialog::ShowGuide(const Face& face) const {
  if (auto guide = CharacterManager::Instance(); guide && charaAnchor) {
    guide->Show(0, charaAnchor->transform().position(), static_cast<CharacterManager::FaceType>(face.face), 1.0f, true,
                0.5f);
  }
  if (auto audio = AudioManager::Instance()) {
    // Picks among voiceNum consecutive values, so the voices of one face must stay next to each
    // other in the enum.
    audio->VoicePlay(static_cast<VOICE>(face.firstVoice + engine::Random::Range(0, face.voiceNum)), false, 0, 1, 1);
  }
}

void OnlineBattleDialog::ShowFrame() {
  if (Frame) Frame->SetActive(true);
}

void OnlineBattleDialog::ShowInvoke() {
  // The array follows the order of DIALOG_TYPE.
  engine::GameObject* face = dialog[static_cast<int>(dialogType)].get();
  if (!face) return;
  face->SetActive(true);
  online_popup::PopIn(*face);
}

void OnlineBattleDialog::ClickHide() {
  PlayButtonSound();
  Hide();
  // The review prompt depends on the last stored battle result being a win, not on the face shown.
  if (Prefs().GetInt(DEFINE_BATTLE_RESULT, BATTLE_NO_RESULT) == 0) {
    ReviewDialog::Show();
    engine::Log::Write(kTag, "review");
  }
}

void OnlineBattleDialog::Hide() {
  if (auto& face = dialog[static_cast<int>(dialogType)]) online_popup::PopOut(*face);
  if (Frame) Frame->SetActive(false);
  // The faces stay active for SWITCH_DELAY so that the pop-out can be seen; the frame goes first.
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
  if (auto guide = CharacterManager::Instance()) guide->Hide(0.0f, false);
}

void OnlineBattleDialog::HideInvoke() {
  for (auto& face : dialog) {
    if (face) face->SetActive(false);
  }
  // Ends a points count still running on this object; the doubled points were added before it
  // started.
  engine::Tween::Stop(gameObject());
  if (mRewardManager) mRewardManager->ShowRewardDialog();
}

void OnlineBattleDialog::ClickDoublePoint() {
  if (isGetDoublePoint) return;
  AdManager* ads = AdManager::instance.get();
  // Checked before the music stops, so a refusal leaves it playing.
  if (!ads || !ads->IsCanPlayVideoAds(true)) {
    OpenMessage({"現在動画が視聴", "できません", "しばらくしてから", "お試しください"});
    return;
  }
  if (auto audio = AudioManager::Instance()) audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
  // The video can end after this dialog has gone, so the callback holds a Ref and tests it.
  engine::Ref<OnlineBattleDialog> self(*this);
  ads->PlayVideoAds(
      [self](bool success) {
        if (self) self->CompleteVideoAd(success);
      },
      true);
  PlayButtonSound();
}

void OnlineBattleDialog::CompleteVideoAd(bool success) {
  if (success) {
    // Adds the same amount a second time; the tween is display only, counting 150 up to 300 after
    // a win. The flag is set only on success, so a failed video can be tried again.
    GameSaveData::AddHavePoint(getPointNum, true);
    isGetDoublePoint = true;
    DimDoublePointButtons();
    engine::Ref<OnlineBattleDialog> self(*this);
    engine::Tween::ValueTo(&gameObject(), static_cast<float>(getPointNum), static_cast<float>(2 * getPointNum),
                           [self](float value) {
                             if (self) self->OnUpdateDoublePoint(static_cast<int>(std::lround(value)));
                           })
        .Time(DOUBLE_COUNT_TIME);
  } else {
    OpenMessage({"視聴に失敗", "しました"});
  }
  // Runs on both outcomes, since ClickDoublePoint stopped the music before the video.
  RestartMusic();
}

void OnlineBattleDialog::DimDoublePointButtons() {
  for (auto& button : doublePointButton) {
    if (!button) continue;
    button->SetColor({1, 1, 1, 0.5f});
    button->transform().SetLocalScale({1, 1, 1});
    if (auto* stress = button->gameObject().GetComponent<ObjectStress>()) stress->SetEnabled(false);
  }
}

void OnlineBattleDialog::OnUpdateDoublePoint(int point) {
  Write(FaceOf(dialogType).reward, PointText(point));
}

void OnlineBattleDialog::OpenMessage(std::vector<std::string> lines) const {
  if (auto message = DM::Instance()) {
    // The list alternates a parameter name with its value.
    message->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::move(lines), DM::PARAM_LIST::SHOW_BACK_FADE, true});
  }
}

void OnlineBattleDialog::RestartMusic() const {
  auto audio = AudioManager::Instance();
  // With the music switched off, nothing is started.
  if (!audio || !audio->IsBgmFlg()) return;
  audio->BgmPlay(AudioManager::BGM_INDEX::ONLINE_BATTLE, true, 0, MUSIC_VOLUME, 1, 0);
}
