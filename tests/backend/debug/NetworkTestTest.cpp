#include "backend/debug/NetworkTest.h"

#include "backend/debug/NetworkTestTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sprite/RichLabel.h"
#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {
namespace {

class NetworkTestTest : public AccountFixture {
 protected:
  NetworkTest& Screen() {
    if (!screen) {
      auto* root = engine::GameObject::Create("NetworkTest");
      NetworkTestTemplate::Build(*root);
      screen = root->GetComponent<NetworkTest>();
    }
    return *screen;
  }
  // Presses and waits until the request has ended and its delegate has logged.
  void Press(void (NetworkTest::*handler)()) {
    (Screen().*handler)();
    ASSERT_TRUE(StepUntil([&] { return !Network().GetAccessFlg(); }));
    Seconds(0.1f);
  }
  NetworkTest* screen = nullptr;
};

TEST_F(NetworkTestTest, ResultTextsFollowTheResultCodes) {
  struct Case {
    RESULT result;
    const char* fiveWay;
    const char* twoWay;
  };
  for (const Case& c : {Case{RESULT::FALSE, "通信失敗", "通信失敗"}, Case{RESULT::OLD_VERSION, "バージョンが古い", "通信成功"},
                        Case{RESULT::SERVER_INFO, "メッセージを表示", "通信成功"},
                        Case{RESULT::SERVER_STOP, "ログインさせたくない", "通信成功"},
                        Case{RESULT::SUCCESS, "通信成功", "通信成功"}, Case{RESULT::NOT_FOUND, "通信成功", "通信成功"}}) {
    EXPECT_EQ(NetworkTest::FiveWayText(c.result), c.fiveWay);
    EXPECT_EQ(NetworkTest::TwoWayText(c.result), c.twoWay);
  }
}

TEST_F(NetworkTestTest, TwoSignUpsAskForTwoTestSchools) {
  engine::Random::Seed(11);
  CompleteFirstRequest();
  engine::Log::Capture log;
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i) {
    Press(&NetworkTest::ClickSignUp);
    names.push_back(Network().Args().signUp.schoolName);
    const std::string& name = names.back();
    const std::string prefix = "てすと", suffix = "学校";
    ASSERT_TRUE(name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix)) << name;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << name;
    EXPECT_LT(std::stoi(number), 999);
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(log.Count("通信成功"), 2u);
  EXPECT_EQ(Network().Own().myData.schoolName, names[0]) << "a second sign-up of the device keeps its school";
}

TEST_F(NetworkTestTest, TheBattleButtonReportsTheChosenResultWithScoresOneAndTen) {
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  Screen().battleResult = BATTLE_RESULT::DRAW;
  engine::Log::Capture log;
  Press(&NetworkTest::ClickBattleResult);
  EXPECT_EQ(Network().Args().battleResult.result, BATTLE_RESULT::DRAW);
  EXPECT_EQ(Network().Args().battleResult.myScore, 1);
  EXPECT_EQ(Network().Args().battleResult.rivalScore, 10);
  EXPECT_TRUE(log.Contains("通信失敗")) << "no rival was found to report against";
}

TEST_F(NetworkTestTest, TheDailyRankingButtonAsksForLastWeeksWinsAndACachedOneNeedsNoCall) {
  CompleteFirstRequest();
  ReturnData::DailyRanking& cached = *Network().Reply().CachedRanking(RANKING_KIND::WIN, false);
  cached.Init(2);
  (*cached.rankArray)[0].schoolData.schoolName = "北高校";
  (*cached.rankArray)[1].schoolData.schoolName = "南高校";
  cached.enable = true;
  store.ClearCalls();
  engine::Log::Capture log;
  Press(&NetworkTest::ClickGetDailyRanking);
  EXPECT_EQ(Network().Args().getWeeklyRanking.kind, RANKING_KIND::WIN);
  EXPECT_FALSE(Network().Args().getWeeklyRanking.nowData);
  EXPECT_TRUE(store.calls().empty());
  EXPECT_FALSE(dialog->IsShow());
  EXPECT_TRUE(log.Contains("通信成功"));
  EXPECT_TRUE(log.Contains("順位:\n1:北高校\n2:南高校\n"));
}

TEST_F(NetworkTestTest, TheLabelsShowTheClientsRecordsEveryFrame) {
  ASSERT_EQ(SignUp("北高校", 12).result, RESULT::SUCCESS);
  Network().Tournament().rivalDataList[0].schoolName = "東高校";
  Seconds(0.1f);
  Screen();
  Seconds(0.1f);
  const std::string mine = Screen().myDataText->text();
  EXPECT_EQ(mine.rfind("名前:北高校\n県名:12\n住所:12\n情報:team\n作戦:1\n", 0), 0u) << mine;
  EXPECT_NE(mine.find("\n編集時間:" + Network().ServerTime().AddDays(7).Format("yyyy/MM/dd") + "\n"), std::string::npos);
  const char* platforms[] = {"ANDROID", "iOS", "OTHER"};
  const std::string platformLine = std::string("\n機種:") + platforms[static_cast<int>(Network().Own().myData.platform)] + "\n";
  EXPECT_EQ(mine.substr(mine.size() - platformLine.size()), platformLine);
  EXPECT_EQ(Screen().rivalDataText->text().rfind("名前:\n", 0), 0u);
  EXPECT_EQ(Screen().rivalDataListText->text(), "大会:\n東高校\n\n\n\n\n\n\n\n");
  EXPECT_EQ(Screen().clockText->text(), Network().GetClock().Format("H:mm:ss"));
}

}  // namespace
}  // namespace backend_testing
