/*
 * Presses the screen's buttons through their handlers and checks both ends of each request: the
 * arguments left in the client and the lines the delegate logs. Each press returns only after the
 * request has ended, so arguments and log can be read at once. The log capture has to be open
 * before the press it is to record.
 */
#include "tests/backend/debug/NetworkTestFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace backend_testing {
namespace {

TEST_F(NetworkTestTest, TwoSignUpsAskForTwoTestSchools) {
  // A fixed seed makes the numbers in the two school names repeatable, so that their difference
  // below does not hang on chance.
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
    // The length check above rules out an empty number and this one any other character, so stoi
    // cannot throw.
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
  // The entry filled here must be the one the button asks for: wins, with nowData false.
  ReturnData::DailyRanking& cached = *Network().Reply().CachedRanking(RANKING_KIND::WIN, false);
  cached.Init(2);
  (*cached.rankArray)[0].schoolData.schoolName = "北高校";
  (*cached.rankArray)[1].schoolData.schoolName = "南高校";
  cached.enable = true;
  // Forgets the calls made so far, so that an empty list after the press shows that the ranking
  // came from the cache.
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

}  // namespace
}  // namespace backend_testing
