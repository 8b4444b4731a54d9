#pragma once
#include <string>
#include <vector>

#include "backend/records/CloudEnums.h"
#include "backend/records/ReturnData.h"
#include "engine/core/Ref.h"
#include "engine/datetime/DateTime.h"
#include "engine/math/Color.h"
#include "online/OnlineLayer.h"

namespace engine {
class GameObject;
}
class OnlineDailyRanking;
class OnlineRankingRewardListManager;

// The ranking layer: every ranking wanted (a kind, this week or last week) is asked of the
// backend client, and each answer gets a fresh weekly list built from the list's template.
// The return leads to the title when the screen was entered through the title's ranking
// button, else to the lobby.
class OnlineRanking : public OnlineLayer {
 public:
  static constexpr float BUTTON_HIDE_Y = -300.0f;
  static constexpr float PROFILE_UPDATE_INTERVAL = 1.5f;

  OnlineRanking() : OnlineLayer(Scene_Online::STATE_TYPE::RANKING) {}

  // Scene data.
  std::vector<engine::Color> RankingColor;
  engine::Ref<engine::GameObject> buttonFrame;
  engine::Ref<engine::GameObject> dailyParent;
  engine::Ref<OnlineRankingRewardListManager> onlineRankingRewardListManager;
  // The name of the list's template.
  std::string weeklyRanking;

  float updateInterval = 1.0f;
  // Reads empty once the list on show has destroyed itself.
  engine::Ref<OnlineDailyRanking> onlineWeeklyRanking;
  bool dailyAccess = false;
  bool thisWeekFlg = true;
  RANKING_KIND rankingType = RANKING_KIND::WIN;
  engine::DateTime thisWeekStartData;

  void Show() override;
  void Hide(float time) override;

  void GetDairyRanking();
  void ClickGetDairyRanking();
  // The weekly ranking's completion; its latch belongs to one request and ignores what
  // follows that request's failure.
  void GetDairyRankingCallBack(ReturnData _data, bool& latch);
  // Entered from the title's ranking button it returns to the title, otherwise to the lobby;
  // nothing while a request runs.
  void ClickReturn();
  void ToMain();
  void ToTitle();
  void ClickHelp();
  void ClickReward();
  bool IsShowHelp() const;
  bool IsShowRankingRewardList() const;

  // The profile ranking. Its backend step does nothing, so no button is bound to it.
  void ClickGetRanking();
  void GetRanking();
  void GetRankingCallBack(ReturnData _data, bool& latch);
  void ClickSetRanking() {}
  void CloseDailyRanking();
  bool IsActiveDailyRanking() const;
  void ShowInit();
  void ShowInvoke();

 private:
  void BuildList(const ReturnData& _data);
  void OpenFirstHelp();
};
