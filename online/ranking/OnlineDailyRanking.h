#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/CloudEnums.h"
#include "backend/records/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/datetime/DateTime.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class RichLabel;
class ScrollBar;
class ScrollView;
class TextRenderer;
}  // namespace engine
class OnlineRanking;
class OnlineRankingUser;
class OnlineSetRanking;
class SpriteController;

// One weekly ranking window, built for one answer and destroyed before the next request: the
// week's title and period, the own place, the kind tabs, the button to the other week and up
// to 300 recycled rows. A tapped row opens the ranked school's card and stores its team for
// the school details.
class OnlineDailyRanking : public engine::Component {
 public:
  static constexpr int NOT_RANKED = 9999;
  static constexpr float ROW_SIZE = 83.0f;
  static constexpr float DECELERATION_RATE = 0.135f;
  static constexpr float INPUT_LOCK = 0.8f;
  static constexpr float OPEN_DELAY = 0.3f;
  static constexpr float DELETE_OK_DELAY = 0.2f;
  static constexpr float POP_TIME = 0.2f;
  static constexpr float HIDE_DELAY = 0.3f;
  static constexpr const char* THIS_WEEK_TITLE = "text_this_ranking";
  static constexpr const char* LAST_WEEK_TITLE = "text_last_ranking";

  // The privacy-policy page on the backend's public file store; the release sets its own.
  static const std::string& PrivacyPolicyUrl();
  static void SetPrivacyPolicyUrl(std::string url);

  // Scene data.
  std::vector<engine::Color> RankingColor;
  engine::Ref<OnlineSetRanking> onlineSetRanking;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::ScrollBar> scrollbar;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<OnlineRankingUser> user;
  engine::Ref<SpriteController> titleText;
  engine::Ref<engine::TextRenderer> dayText;
  engine::Ref<engine::GameObject> winMessage;
  engine::Ref<engine::GameObject> scoreMessage;
  engine::Ref<engine::TextRenderer> numText;
  engine::Ref<engine::GameObject> yesterdayBt;
  engine::Ref<engine::GameObject> todayBt;
  std::array<engine::Ref<engine::TextRenderer>, 2> tabText;

  // Set by the layer right after building the list.
  engine::Ref<OnlineRanking> onlineRanking;
  std::shared_ptr<std::vector<UserData>> userList = std::make_shared<std::vector<UserData>>();
  int myRank = NOT_RANKED;
  double myScore = 0.0;
  bool deleteOkFlg = false;
  bool showOkFlg = true;
  int add = 0;
  float updateInterval = 1.0f;

  void SetMyRankData(int rank, double score);
  void Show(bool toDay, std::shared_ptr<std::vector<UserData>> rows);
  void Show(int _add, float time);
  void ShowInvoke();
  void DeleteOk() { deleteOkFlg = true; }
  // Closes and destroys the list, unless it is still opening or the card is up.
  void Hide();
  // What `Hide` would refuse.
  bool CanHide() const;
  void HideInvoke();
  RANKING_KIND GetRankType() const;
  void ShowUser(int index, int number);
  void ClickToDayDaily();
  void ClickYesterdayDaily();
  void ClickTab(int type);
  void ClickReturn();
  void ClickHelp();
  void ClickReward();
  void ClickDetailButton();
  void ClickPrivacyPolicy();
  bool IsShowHelp() const;
  bool IsShowRankingRewardList() const;
  // The card of a row is up.
  bool IsShowUser() const;

  void Start() override;
  void Update() override;

  // Texts of the own rank line and of the rows' values.
  static std::string MyRankLine(int rank, double score, RANKING_KIND kind);
  static std::string ScoreText(int win, double score, RANKING_KIND kind);
  static std::string PeriodText(const engine::DateTime& startDate);

 private:
  void FillHead(bool toDay);
  void ColorTabs();
  void ScrollGuard();
  bool Locked() const;
  void ChangeWeek(bool thisWeek);
};
