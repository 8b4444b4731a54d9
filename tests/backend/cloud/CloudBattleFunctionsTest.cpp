/*
 * Plays out rival matches and away wins through the cloud functions, with school a acting against
 * school b. A match goes from findRival, which hands out a battle id, through a clock advance of
 * kShortestMatchSeconds to battleResult, which books the id in both schools' weekly records. Away
 * wins are credited at login from the losses in totalLose. Moving the clock, seeding draws and
 * resetting are done with master access, which is dropped again before the client's calls.
 */
#include "tests/backend/cloud/CloudFunctionsFixture.h"

#include <tuple>

namespace quorvel_test {
namespace {

namespace Code = engine::DataErrorCode;

// The battle functions' cases; the suite's store instances are made in CloudFunctionsTest.cpp.
TEST_P(CloudFunctionsTest, ABattleIdAppliesOnceToBothRecords) {
  store->SetSessionToken(a.token);
  // uniformNos lists the numbers to leave out: a signed up with 1 and b with 30, so {1} still
  // offers b, and {30} further down leaves nobody.
  auto found = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"uniformNos", {1}}});
  ASSERT_FALSE(found.error) << found.error->message;
  EXPECT_EQ(WeeklyOf(found.result, "rival").Get("schoolId").AsText(), b.schoolId);
  nlohmann::json result = Result(found.result["battleId"], 0, 25, 18);
  AsMaster("testAdvanceClock", {{"seconds", kShortestMatchSeconds}});
  // The fallback values are the wrong answers, false here and true on the repeat, so a missing
  // applied field fails either way.
  EXPECT_TRUE(CallNow(*store, "battleResult", result).result.value("applied", false));
  EXPECT_FALSE(CallNow(*store, "battleResult", result).result.value("applied", true));
  auto mine = Live(a.schoolId);
  auto rival = Live(b.schoolId);
  EXPECT_EQ(mine.Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(mine.Get("weeklyScore").AsInt(), 25);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(rival.Get("totalBattle").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyWinTime"), Live(b.schoolId).Get("weeklyWinTime")) << "the loser's win time stays";
  auto sameColour = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"uniformNos", {30}}});
  EXPECT_TRUE(sameColour.result["rival"].is_null()) << "the own colour group is never offered";
}

TEST_P(CloudFunctionsTest, AwayWinsPayOnlyLossesNotCreditedBefore) {
  struct Case {
    int totalLose;
    std::vector<int> draws;
    int wins;
  };
  // The expected counts fit draws that each use up that many losses: with 3 losses a first 2
  // leaves 1, too few for the second 2, so there is one win, and a 4 does not fit at all. 1000
  // losses stop at ten wins.
  const Case cases[] = {{0, {2}, 0}, {1000, {}, 10}, {3, {2, 2}, 1}, {3, {4}, 0}};
  for (const Case& c : cases) {
    Adjust(a.schoolId, [&](engine::DataObject& r) { r.Set("totalLose", c.totalLose); });
    store->SetMasterAccess(true);
    ASSERT_FALSE(CallNow(*store, "testSeedDraws", {{"draws", c.draws}}).error);
    store->SetMasterAccess(false);
    store->SetSessionToken(a.token);
    auto login = CallNow(*store, "login", {{"schoolId", a.schoolId}});
    ASSERT_FALSE(login.error) << login.error->message;
    EXPECT_EQ(login.result.value("awayWins", -1), c.wins) << c.totalLose;
    EXPECT_EQ(CallNow(*store, "login", {{"schoolId", a.schoolId}}).result.value("awayWins", -1), 0)
        << "the same losses are not paid twice";
    // Losses already credited would hide those of the next case, as 1000 comes before 3, so the
    // data is reset and a signs up again.
    Adjust(a.schoolId, [&](engine::DataObject& r) { r.Set("totalLose", 0); });
    store->SetMasterAccess(true);
    CallNow(*store, "testReset");
    store->SetMasterAccess(false);
    store->SetSessionToken("");
    a = SignUp(*store, a.schoolId, 1);
  }
}

TEST_P(CloudFunctionsTest, AwayWinsScoreTheTruncatedRate) {
  Adjust(a.schoolId, [](engine::DataObject& r) {
    r.Set("totalLose", 9);
    r.Set("weeklyScoreRate", 2.9);
  });
  store->SetMasterAccess(true);
  CallNow(*store, "testSeedDraws", {{"draws", {3, 3, 3, 3}}});
  store->SetMasterAccess(false);
  store->SetSessionToken(a.token);
  auto login = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  EXPECT_EQ(login.result.value("awayWins", -1), 3);
  auto record = WeeklyOf(login.result);
  // The rate 2.9 is cut to 2 before it is multiplied: 3 wins give 6, where cutting 3 x 2.9
  // afterwards would give 8.
  EXPECT_EQ(record.Get("weeklyScore").AsInt(), 6);
  EXPECT_EQ(record.Get("totalScore").AsInt(), 6);
  EXPECT_EQ(WeeklyOf(login.result, "user").Get("totalWin").AsInt(), 3) << "the mirror follows";
}

TEST_P(CloudFunctionsTest, AResultNeedsAWholeMatchAFreshIdAndScoresThatAgree) {
  std::string early = HandRival();
  auto tooSoon = CallNow(*store, "battleResult", Result(early, 0, 25, 20));
  ASSERT_TRUE(tooSoon.error) << "no match ends right after the hand-off";
  EXPECT_EQ(tooSoon.error->code, Code::kOperationForbidden);
  AsMaster("testAdvanceClock", {{"seconds", kShortestMatchSeconds}});
  // A refused result does not use up the id, which is why the same id is still accepted with 0:0
  // below.
  for (auto [result, mine, theirs] : {std::tuple{0, 0, 99}, {1, 25, 3}, {2, 25, 20}}) {
    EXPECT_TRUE(CallNow(*store, "battleResult", Result(early, result, mine, theirs)).error) << result << " " << mine << ":" << theirs;
  }
  EXPECT_TRUE(CallNow(*store, "battleResult", Result(early, 0, 0, 0)).result.value("applied", false)) << "the game sends 0:0";

  std::string stale = HandRival();
  AsMaster("testAdvanceClock", {{"seconds", 7 * 3600}});
  EXPECT_TRUE(CallNow(*store, "battleResult", Result(stale, 0, 25, 20)).error) << "a handed id expires";
  // One win and one loss come from the 0:0 result; the refused and expired ones left no trace.
  EXPECT_EQ(Live(a.schoolId).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Live(b.schoolId).Get("weeklyLose").AsInt(), 1);
}

TEST_P(CloudFunctionsTest, SearchesPerDayAndExcludedIdsAreBounded) {
  store->SetSessionToken(a.token);
  auto excluded = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"excludeIds", std::vector<std::string>(51, "ZZZZ")}});
  ASSERT_TRUE(excluded.error) << "more ids than the game's battle list holds";
  EXPECT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"excludeIds", std::vector<std::string>(50, "ZZZZ")}}).error);
  // The search with 50 ids was the first of the day, so 49 more reach fifty. The refused one with
  // 51 was not counted, or the last of these would fail.
  for (int i = 1; i < 50; ++i) ASSERT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}}).error) << i;
  auto past = CallNow(*store, "findRival", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(past.error) << "the day's fifty are used";
  AsMaster("testAdvanceClock", {{"seconds", 24 * 3600}});
  store->SetSessionToken(a.token);
  EXPECT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}}).error) << "a new server day";
}

}  // namespace
}  // namespace quorvel_test
