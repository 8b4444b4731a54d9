/*
 * Runs one weekly ranking window from opening to destruction. Show with rows fills the head,
 * passes the rows on and calls the timed Show, which locks input and schedules the unfolding; the
 * texts and scroll position follow. Week and tab taps change the choice stored on the
 * OnlineRanking layer and ask it for a new ranking, which hides this window first. showOkFlg stops
 * a second opening, deleteOkFlg holds back closing, and updateInterval, counted down in Update,
 * holds back the taps. SetMyRankData and onlineRanking must be set before Show, which reads both.
 */
#include "online/ranking/OnlineDailyRanking.h"

#include <cmath>
#include <cstdio>

#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/ScrollBar.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CAC.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/Scene_Online.h"
#include "online/cards/OnlineRankingUser.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineSetRanking.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

constexpr const char* kTag = "OnlineDailyRanking";
const engine::Color kTabOn{1, 1, 1, 1};
const engine::Color kTabImageOff{0.549f, 0.549f, 0.549f, 1};
const engine::Color kTabLabelOff{0.5f, 0.5f, 0.5f, 1};

// One string behind getter and setter, built on first use; a reference already handed out sees a
// later change.
std::string& PrivacyUrl() {
  static std::string url = "https://example.com/quorvel/privacy_policy.html";
  return url;
}

// Tweens x only, keeping y and z, so the window folds and unfolds sideways.
void ScaleX(engine::GameObject& window, float to) {
  engine::Vector3 scale = window.transform().localScale();
  engine::Tween::ScaleTo(window, {to, scale.y, scale.z}, engine::Axes::X)
      .Local()
      .Time(OnlineDailyRanking::POP_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

bool IsFading() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetFadeFlg();
}

}  // namespace

const std::string& OnlineDailyRanking::PrivacyPolicyUrl() { return PrivacyUrl(); }

void OnlineDailyRanking::SetPrivacyPolicyUrl(std::string url) { PrivacyUrl() = std::move(url); }

// 9999 and above reads as unranked, and a negative rank is the number of matches still missing: -3
// gives あと3戦. Any other rank shows its place, followed by the value of the kind.
std::string OnlineDailyRanking::MyRankLine(int rank, double score, RANKING_KIND kind) {
  if (rank >= NOT_RANKED) return "あなたの順位：ランク外";
  // Widened before the minus sign, so even the smallest int has a positive counterpart.
  if (rank < 0) return "ランクインにはあと" + std::to_string(-static_cast<long long>(rank)) + "戦必要です";
  std::string line = "あなたの順位：" + std::to_string(rank) + "位　";
  switch (kind) {
    // Drops the fraction toward zero: 12.9 shows as 12勝.
    case RANKING_KIND::WIN: return line + std::to_string(static_cast<long long>(std::trunc(score))) + "勝";
    case RANKING_KIND::SCORE_RATE: return line + ScoreText(0, score, kind);
    case RANKING_KIND::MAX: break;
  }
  return line;
}

std::string OnlineDailyRanking::ScoreText(int win, double score, RANKING_KIND kind) {
  if (kind == RANKING_KIND::WIN) return std::to_string(win) + "勝";
  char text[64];
  // One decimal, so 1234.56 becomes 1234.6点; output beyond 63 characters is cut rather than
  // overrunning the buffer.
  std::snprintf(text, sizeof text, "%.1f", score);
  return std::string(text) + "点";
}

std::string OnlineDailyRanking::PeriodText(const engine::DateTime& startDate) {
  // Six days on, because both ends count toward the week: a start on December 29 ends on January
  // 4. Only the start carries a year.
  const engine::DateTime endDate = startDate.AddDays(6);
  return "期間：" + std::to_string(startDate.Year()) + "年" + std::to_string(startDate.Month()) + "月" +
         std::to_string(startDate.Day()) + "日〜" + std::to_string(endDate.Month()) + "月" +
         std::to_string(endDate.Day()) + "日";
}

void OnlineDailyRanking::SetMyRankData(int rank, double score) {
  myRank = rank;
  myScore = score;
}

void OnlineDailyRanking::Show(bool toDay, std::shared_ptr<std::vector<UserData>> rows) {
  // A missing list counts as an empty one, so the lines below can use rows without checks.
  if (!rows) rows = std::make_shared<std::vector<UserData>>();
  FillHead(toDay);
  userList = rows;
  if (onlineSetRanking) onlineSetRanking->SetData(rows);
  Show(add, OPEN_DELAY);
  if (onlineSetRanking) {
    onlineSetRanking->max = static_cast<int>(rows->size());
    onlineSetRanking->SetUp();
  }
  const RANKING_KIND kind = GetRankType();
  if (numText) numText->SetText(MyRankLine(myRank, myScore, kind));
  // Done only after the rank line is written, since it overwrites the real rank. Rank 50 puts the
  // content at 50 * 83 = 4150; an unranked or negative value uses 1, giving 83 instead of 9999 *
  // 83 = 829917.
  if (myRank >= NOT_RANKED || myRank < 0) myRank = 1;
  if (onlineSetRanking) {
    engine::Transform& content = onlineSetRanking->gameObject().transform();
    engine::Vector3 at = content.localPosition();
    content.SetLocalPosition({at.x, static_cast<float>(myRank) * ROW_SIZE, at.z});
  }
  if (scrollRect) scrollRect->decelerationRate = DECELERATION_RATE;
  ColorTabs();
  if (dayText && onlineRanking) dayText->SetText(PeriodText(onlineRanking->thisWeekStartData));
  if (scoreMessage) scoreMessage->SetActive(kind != RANKING_KIND::WIN);
  if (winMessage) winMessage->SetActive(kind == RANKING_KIND::WIN);
}

void OnlineDailyRanking::FillHead(bool toDay) {
  add = toDay ? 0 : 1;
  if (titleText) titleText->SetTextureName(toDay ? THIS_WEEK_TITLE : LAST_WEEK_TITLE);
  if (yesterdayBt) yesterdayBt->SetActive(toDay);
  if (todayBt) todayBt->SetActive(!toDay);
}

void OnlineDailyRanking::ColorTabs() {
  const int kind = static_cast<int>(GetRankType());
  for (int i = 0; i < static_cast<int>(tabText.size()); ++i) {
    if (!tabText[i]) continue;
    // tabText follows the order of RANKING_KIND, so position 0 belongs to the kind with value 0.
    const bool on = i == kind;
    tabText[i]->SetColor(on ? kTabOn : kTabLabelOff);
    // The tab's image sits on the label's parent; without it only the label is coloured.
    engine::GameObject* tab = tabText[i]->gameObject().parent();
    if (auto* image = tab ? tab->GetComponent<SlicedSpriteController>() : nullptr) {
      image->SetColor(on ? kTabOn : kTabImageOff);
    }
  }
}

void OnlineDailyRanking::Show(int _add, float time) {
  // showOkFlg is false from here until the window is hidden, so a repeated call cannot restart the
  // opening.
  if (!showOkFlg) return;
  if (Frame) Frame->SetActive(true);
  add = _add;
  deleteOkFlg = false;
  showOkFlg = false;
  // For the next 0.8 s Locked refuses week and tab taps.
  updateInterval = INPUT_LOCK;
  if (dialog) dialog->SetActive(true);
  Invoke("ShowInvoke", time, [this] { ShowInvoke(); });
  Invoke("DeleteOk", DELETE_OK_DELAY, [this] { DeleteOk(); });
}

void OnlineDailyRanking::ShowInvoke() {
  if (dialog) {
    engine::Vector3 scale = dialog->transform().localScale();
    // Starts from zero width; otherwise the tween to 1 would have nothing to open from.
    dialog->transform().SetLocalScale({0, scale.y, scale.z});
    ScaleX(*dialog, 1.0f);
    dialog->SetActive(true);
  }
  Invoke("DeleteOk", DELETE_OK_DELAY, [this] { DeleteOk(); });
}

bool OnlineDailyRanking::CanHide() const { return deleteOkFlg && !IsShowUser(); }

void OnlineDailyRanking::Hide() {
  if (!CanHide()) return;
  PlayButtonSound();
  if (dialog) ScaleX(*dialog, 0.0f);
  if (Frame) Frame->SetActive(false);
  if (user) user->Hide();
  Invoke("HideInvoke", HIDE_DELAY, [this] { HideInvoke(); });
  if (dialog) dialog->SetActive(false);
  showOkFlg = true;
  if (scrollRect) scrollRect->StopMovement();
}

void OnlineDailyRanking::HideInvoke() {
  if (dialog) dialog->SetActive(false);
  showOkFlg = true;
  gameObject().engine().Destroy(&gameObject());
}

// Without a layer the window behaves as the win ranking.
RANKING_KIND OnlineDailyRanking::GetRankType() const {
  return onlineRanking ? onlineRanking->rankingType : RANKING_KIND::WIN;
}

void OnlineDailyRanking::ShowUser(int index, int number) {
  if (index < 0 || index >= static_cast<int>(userList->size()) || !user) return;
  const UserData& row = (*userList)[index];
  const TeamData& school = row.schoolData;
  engine::Log::Write(kTag, "hoge_" + std::to_string(school.formationNo));
  // The row comes from another player: it is checked whole before anything is shown or
  // stored, and a record that does not pass is refused.
  const bool stored = SchoolData::RestoreServerDatas(
      0, school.schoolName, school.uniformNo, school.formationNo, school.genderNo, school.teamData,
      school.foundationDay, school.address, school.tactics, school.totalWin, school.totalLose, school.totalDraw,
      SchoolData::DataType::BATTLE_OPPONENT);
  if (!stored) {
    engine::Log::Write(kTag, "ranking row refused: " + school.schoolId);
    return;
  }
  // Reached only once the team is stored, which ClickDetailButton relies on: it opens entry 0 of
  // the same BATTLE_OPPONENT type.
  user->Show(row, number);
}

bool OnlineDailyRanking::IsShowUser() const { return user && user->showFlg; }

bool OnlineDailyRanking::Locked() const { return updateInterval > 0.0f || IsShowUser(); }

void OnlineDailyRanking::ChangeWeek(bool thisWeek) {
  if (Locked() || !onlineRanking) return;
  // Set before the call, because GetDairyRanking reads the flag when it sends the request.
  onlineRanking->thisWeekFlg = thisWeek;
  onlineRanking->GetDairyRanking();
}

void OnlineDailyRanking::ClickToDayDaily() { ChangeWeek(true); }

void OnlineDailyRanking::ClickYesterdayDaily() { ChangeWeek(false); }

void OnlineDailyRanking::ClickTab(int type) {
  if (Locked() || !onlineRanking) return;
  if (type == static_cast<int>(GetRankType())) return;
  // MAX itself is refused too, and a value outside the range must not reach the cast below.
  if (type < 0 || type >= static_cast<int>(RANKING_KIND::MAX)) return;
  onlineRanking->rankingType = static_cast<RANKING_KIND>(type);
  onlineRanking->GetDairyRanking();
}

void OnlineDailyRanking::ClickReturn() {
  PlayButtonSound();
  // Refused moves keep the list: gone while the layer stays would leave an empty layer.
  if (Scene_Online::IsAccessing() || IsFading()) return;
  showOkFlg = true;
  gameObject().engine().Destroy(&gameObject());
  if (!onlineRanking) return;
  // A stored nonzero value leads back to the title, zero or no value to the main layer.
  if (engine::PreferenceStore::Current().GetInt(Scene_Online::DEFINE_OPEN_RANKING, 0) != 0) {
    onlineRanking->ToTitle();
  } else {
    onlineRanking->ToMain();
  }
}

void OnlineDailyRanking::ClickHelp() {
  PlayButtonSound();
  if (onlineRanking) onlineRanking->ClickHelp();
}

void OnlineDailyRanking::ClickReward() {
  PlayButtonSound();
  if (onlineRanking) onlineRanking->ClickReward();
}

void OnlineDailyRanking::ClickDetailButton() {
  PlayButtonSound();
  if (auto details = CAC::SDD()) details->OpenDialog(0, SchoolData::DataType::BATTLE_OPPONENT);
}

void OnlineDailyRanking::ClickPrivacyPolicy() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing()) return;
  engine::DeviceServices::Current().urlOpener().Open(PrivacyPolicyUrl());
}

bool OnlineDailyRanking::IsShowHelp() const { return onlineRanking && onlineRanking->IsShowHelp(); }

bool OnlineDailyRanking::IsShowRankingRewardList() const {
  return onlineRanking && onlineRanking->IsShowRankingRewardList();
}

void OnlineDailyRanking::Start() {
  if (dialog) dialog->SetActive(false);
}

void OnlineDailyRanking::Update() {
  if (updateInterval > 0.0f) {
    // The scroll switches stay as they are while the lock runs. The last step may go below zero,
    // as in 0.01 - 0.02, hence the reset on the next frame.
    updateInterval -= engine::Time::DeltaTime();
    return;
  }
  updateInterval = 0.0f;
  ScrollGuard();
}

// Checked each frame once the lock has run out, so scrolling comes back by itself when the card's
// dialog, the help or the reward list closes.
void OnlineDailyRanking::ScrollGuard() {
  const bool free = !(user && user->IsShowDialog()) && !IsShowHelp() && !IsShowRankingRewardList();
  if (scrollRect) scrollRect->SetEnabled(free);
  if (scrollbar) scrollbar->SetEnabled(free);
}
