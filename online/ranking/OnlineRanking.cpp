/*
 * Requests rankings for the online ranking layer and builds the weekly window from the answer.
 * Show asks for this week's list, while ShowInvoke slides the buttons in and asks for the profile
 * ranking. Each answer comes back through Completion to its own callback; for the weekly one
 * BuildList creates the window and OpenFirstHelp may add the help. rankingType and thisWeekFlg
 * live here rather than in the window, since a window lasts for one answer only.
 */
#include "online/ranking/OnlineRanking.h"

#include <memory>

#include "backend/CloudNetwork.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "online/OnlineHelpDialog.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "online/ranking/OnlineRankingRewardListManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

constexpr const char* kTag = "OnlineRanking";
using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// A completion that reaches the layer only while it lives, with a latch of its own request.
template <class Method>
CloudNetwork::CallBackData Completion(OnlineRanking& layer, Method method) {
  engine::Ref<OnlineRanking> self(layer);
  // Shared, so that copies of the callback work on one flag; a new request starts with its own.
  auto latch = std::make_shared<bool>(false);
  return [self, latch, method](ReturnData data) {
    if (self) (self.get()->*method)(std::move(data), *latch);
  };
}

}  // namespace

void OnlineRanking::Show() {
  OnlineLayer::Show();
  // Opening the layer goes back to this week, whatever week was shown last; rankingType is kept.
  thisWeekFlg = true;
  GetDairyRanking();
}

void OnlineRanking::Hide(float time) {
  OnlineLayer::Hide(time);
  if (!buttonFrame) return;
  engine::Tween::MoveTo(*buttonFrame, {0, BUTTON_HIDE_Y, 0}, engine::Axes::XY)
      .Local()
      .Time(SLIDE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
}

void OnlineRanking::GetDairyRanking() {
  auto client = CloudNetwork::Instance();
  // One access at a time: while another runs, the call leaves the window on screen as it is.
  if (!client || client->GetAccessFlg()) return;
  if (onlineWeeklyRanking) {
    // A list still opening or showing its card cannot close; a new answer built over it would
    // leave it behind with its touch blocker, so no request starts.
    if (!onlineWeeklyRanking->CanHide()) return;
    onlineWeeklyRanking->Hide();
  }
  engine::Log::Write(kTag, "GetDairyRanking=================");
  client->CallGetWeeklyRanking(rankingType, thisWeekFlg, Completion(*this, &OnlineRanking::GetDairyRankingCallBack));
}

void OnlineRanking::ClickGetDairyRanking() {
  PlayButtonSound();
  thisWeekFlg = true;
  GetDairyRanking();
}

void OnlineRanking::GetDairyRankingCallBack(ReturnData _data, bool& latch) {
  // A failure sets the latch, so if the same request calls back again the failure dialog does not
  // open twice and no list is built.
  if (latch) return;
  if (_data.result == RESULT::FALSE) {
    latch = true;
    if (sceneOnline && sceneOnline->accessFailedDialog) sceneOnline->accessFailedDialog->Show(FAILED_TYPE::TITLE);
    engine::Log::Write(kTag, "***通信失敗***");
    return;
  }
  BuildList(_data);
  OpenFirstHelp();
}

void OnlineRanking::BuildList(const ReturnData& _data) {
  // Stored first, because the window takes its period text from here during Show.
  thisWeekStartData = _data.dailyRanking.startDate;
  dailyAccess = true;
  engine::Log::Write(kTag, "ランキング生成");
  if (weeklyRanking.empty() || !dailyParent) return;
  engine::GameObject* object = gameObject().engine().templates().Instantiate(weeklyRanking, dailyParent.get());
  if (!object) return;
  object->transform().SetLocalPosition({0, 0, 0});
  auto* list = object->GetComponent<OnlineDailyRanking>();
  if (!list) return;
  onlineWeeklyRanking = list;
  // Show reads the kind and the start date through onlineRanking and the rank from SetMyRankData,
  // so both come before it.
  list->onlineRanking = *this;
  list->SetMyRankData(_data.dailyRanking.myRank, _data.dailyRanking.myScore);
  list->Show(thisWeekFlg, _data.dailyRanking.rankArray);
}

void OnlineRanking::OpenFirstHelp() {
  // A nonzero value means the help has had its turn. Both ranking callbacks come here, and the
  // first to succeed sets it.
  if (Prefs().GetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 0) != 0) return;
  if (sceneOnline && sceneOnline->helpDialog) sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_RANKING);
  Prefs().SetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
}

void OnlineRanking::ClickReturn() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  // The same stored value steers the return button of the weekly window.
  if (Prefs().GetInt(Scene_Online::DEFINE_OPEN_RANKING, 0) != 0) {
    ToTitle();
  } else {
    ToMain();
  }
}

void OnlineRanking::ToMain() {
  if (sceneOnline) sceneOnline->ToMain(Scene_Online::LAYER_TIME);
}

void OnlineRanking::ToTitle() {
  if (sceneOnline) sceneOnline->ToTitle();
}

void OnlineRanking::ClickHelp() {
  PlayButtonSound();
  if (sceneOnline && sceneOnline->helpDialog) sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_RANKING);
}

void OnlineRanking::ClickReward() {
  PlayButtonSound();
  if (onlineRankingRewardListManager) onlineRankingRewardListManager->ClickRankingRewardList();
}

bool OnlineRanking::IsShowHelp() const { return sceneOnline && sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg; }

bool OnlineRanking::IsShowRankingRewardList() const {
  return onlineRankingRewardListManager && onlineRankingRewardListManager->IsShowDialog();
}

void OnlineRanking::ClickGetRanking() {
  PlayButtonSound();
  if (!Scene_Online::IsAccessing()) GetRanking();
}

void OnlineRanking::GetRanking() {
  auto client = CloudNetwork::Instance();
  if (!client || client->GetAccessFlg()) return;
  client->CallGetProfileRanking(Completion(*this, &OnlineRanking::GetRankingCallBack));
}

void OnlineRanking::GetRankingCallBack(ReturnData _data, bool& latch) {
  if (latch) return;
  if (_data.result == RESULT::FALSE) {
    latch = true;
    if (sceneOnline && sceneOnline->accessFailedDialog) sceneOnline->accessFailedDialog->Show(FAILED_TYPE::NONE);
    // Unlike a failed weekly request, this one also leaves for the main layer at once.
    ToMain();
    return;
  }
  updateInterval = PROFILE_UPDATE_INTERVAL;
  OpenFirstHelp();
}

void OnlineRanking::CloseDailyRanking() {
  // Hide refuses while the window is opening or a card is up, so the window may still be there
  // afterwards.
  if (onlineWeeklyRanking) onlineWeeklyRanking->Hide();
}

// Looks for objects under the parent, so a hidden window still counts until it is destroyed.
bool OnlineRanking::IsActiveDailyRanking() const { return dailyParent && dailyParent->ChildCount() > 0; }

void OnlineRanking::ShowInit() {
  if (!buttonFrame) return;
  engine::Vector3 at = buttonFrame->transform().localPosition();
  // Waits at the hidden height, so ShowInvoke has a distance to slide.
  buttonFrame->transform().SetLocalPosition({0, BUTTON_HIDE_Y, at.z});
}

void OnlineRanking::ShowInvoke() {
  if (buttonFrame) {
    engine::Tween::MoveTo(*buttonFrame, {0, 0, 0}, engine::Axes::XY)
        .Local()
        .Time(SLIDE_TIME)
        .Ease(engine::EaseType::easeOutQuad);
  }
  // GetRanking gives way if another access is running, such as the weekly one begun by Show.
  GetRanking();
}
