/*
 * Sends battle results through the client and checks both schools' records on the server against
 * what the client then holds. Each test signs both schools up, has a rival handed out and sends a
 * result; the server does the writing, and the client takes over the figures. The cases cover a
 * plain win, the win times after a loss and a draw, the score rate, and records that still belong
 * to last week.
 */
#include "backend/steps/battle/BattleResultStep.h"

#include "backend/state/PlayerPrefsUtility.h"
#include "tests/backend/steps/battle/BattleResultFixture.h"

namespace backend_testing {
namespace {

TEST_F(BattleResultStepTest, AWinInTheSameWeekIsWrittenIntoBothRecordsByTheServer) {
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  HandRival();
  // Drops the calls made by the set-up, so the save count below covers the sending of the result
  // alone.
  store.ClearCalls();
  ASSERT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::SUCCESS);
  EXPECT_EQ(store.CallCount("save"), 0) << "the client writes no record itself";

  engine::DataObject own = Live(Network().GetSchoolId());
  EXPECT_EQ(own.Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(own.Get("totalWin").AsInt(), 1);
  EXPECT_EQ(own.Get("weeklyScore").AsInt(), 25);
  EXPECT_EQ(own.Get("weeklyBattle").AsInt(), 1);
  for (const char* time : {"weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime"}) EXPECT_EQ(TimeOf(own, time), kNow) << time;
  engine::DataObject rival = Live(kRivalId);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("totalLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(TimeOf(rival, "weeklyScoreTime"), kNow);
  // The rival signed up two hours before kNow and its win time still shows that moment, while its
  // score time has moved to kNow.
  EXPECT_EQ(TimeOf(rival, "weeklyWinTime"), kNow.AddHours(-2)) << "a loss leaves the win time";

  // What the callers see: the totals and the week's figures as the records hold them.
  EXPECT_EQ(Network().Own().myData.totalWin, 1);
  EXPECT_EQ(Network().Own().myData.totalBattle, 1);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyWin, 1);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyScore, 25);
  // The rate is points per battle: 25 points in 1 battle give 25.0.
  EXPECT_DOUBLE_EQ(Network().Own().myWeeklyData.weeklyScoreRate, 25.0);
  EXPECT_EQ(Network().Rival().rivalData.totalLose, 1);
  EXPECT_EQ(Network().Rival().rivalObject->Get("weeklyScore").AsInt(), 18);
  // The list holds the school id of the rival played, not the battle id that came with the search,
  // and the stored copy must agree with it.
  EXPECT_EQ(Network().Rival().battleIdList, std::vector<std::string>{kRivalId});
  EXPECT_EQ(PlayerPrefsUtility::LoadTextList(CloudNetwork::DEFINE_BATTLE_ID_LIST), std::vector<std::string>{kRivalId});
  ASSERT_EQ(Network().Rival().battleTimeList.size(), 1u);
  // Battle times are listed on Japan time: kNow is 03:00 UTC, so 12:00 is expected, with five
  // seconds of leeway.
  EXPECT_NEAR((Network().Rival().battleTimeList[0] - kNow.AddHours(9)).TotalSeconds(), 0.0, 5.0);
}

TEST_F(BattleResultStepTest, OnlyTheWinnerOfALoseOrDrawGetsANewWinTime) {
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  struct Case {
    BATTLE_RESULT result;
    bool ownWinTime;
    bool rivalWinTime;
  };
  // Both cases run on the same two records, one after the other, so the counters checked after the
  // loop are the sum of a loss and a draw.
  const Case cases[] = {{BATTLE_RESULT::LOSE, false, true}, {BATTLE_RESULT::DRAW, false, false}};
  DateTime at = kNow;
  for (const Case& c : cases) {
    HandRival();
    DateTime ownBefore = TimeOf(Live(Network().GetSchoolId()), "weeklyWinTime");
    DateTime rivalBefore = TimeOf(Live(kRivalId), "weeklyWinTime");
    // The results fall at 03:10 and 03:20 UTC. Different times are needed to tell a newly written
    // win time from one left by the case before. The clock is set here because HandRival puts it
    // back to kNow.
    at = at.AddMinutes(10);
    store.SetUpdateTime(at);
    ASSERT_EQ(SendResult(c.result, 0, 0), RESULT::SUCCESS) << "the game sends 0:0 with its results";
    EXPECT_EQ(TimeOf(Live(Network().GetSchoolId()), "weeklyWinTime"), c.ownWinTime ? at : ownBefore);
    EXPECT_EQ(TimeOf(Live(kRivalId), "weeklyWinTime"), c.rivalWinTime ? at : rivalBefore);
  }
  engine::DataObject own = Live(Network().GetSchoolId());
  EXPECT_EQ(own.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(own.Get("weeklyDraw").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyBattle, 2);
}

TEST_F(BattleResultStepTest, FourBattlesWithNinetyPointsRateTwentyTwoAndAHalf) {
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  // Master access covers just the direct save of the prepared record; it is off again before the
  // battle, so the result goes through with the client's ordinary rights.
  store.SetMasterAccess(true);
  auto record = std::make_shared<engine::DataObject>(Live(Network().GetSchoolId()));
  // One win, one loss and one draw stand for three earlier battles. The battle counts are not set
  // here: the 4 expected later is the sum of the counters after the win, 2 + 1 + 1.
  for (const char* counter : {"weeklyWin", "weeklyLose", "weeklyDraw", "totalWin", "totalLose", "totalDraw"}) record->Set(counter, 1);
  record->Set("weeklyScore", 65);
  ASSERT_TRUE(quorvel_test::SaveNow(store, record));
  store.SetMasterAccess(false);
  HandRival();
  ASSERT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 10), RESULT::SUCCESS);
  engine::DataObject own = Live(Network().GetSchoolId());
  EXPECT_EQ(own.Get("weeklyBattle").AsInt(), 4);
  EXPECT_EQ(own.Get("totalBattle").AsInt(), 4);
  // 65 points from before and 25 from this win make 90, and 90 / 4 = 22.5.
  EXPECT_DOUBLE_EQ(own.Get("weeklyScoreRate").AsDouble(), 22.5);
  EXPECT_DOUBLE_EQ(Network().Own().myWeeklyData.weeklyScoreRate, 22.5);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyBattle, 4);
  EXPECT_EQ(Network().Own().myData.totalWin, 2);
}

TEST_F(BattleResultStepTest, RecordsOfLastWeekAreClosedAndCarriedIntoThisWeek) {
  // Both schools sign up in week 360, the own one an hour later, while the result is sent in week
  // 361.
  SignUpBoth(kLastWeek, kLastWeek.AddHours(1));
  HandRival();
  // The ids are copied before the result is sent, because the client's objects are replaced by the
  // new week's records and the old ids could no longer be read from them.
  const std::string oldRivalId = Network().Rival().rivalObject->objectId();
  const std::string oldOwnId = Network().Own().myObject->objectId();
  ASSERT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::SUCCESS);

  engine::DataQuery all("WeeklyData");
  auto rivalRecords = quorvel_test::FindAll(store, all.EqualTo("schoolId", kRivalId));
  ASSERT_EQ(rivalRecords.size(), 2u);
  for (const engine::DataObject& record : rivalRecords) {
    // Of the rival's two records the one known from before must be closed, and the new one must be
    // live.
    EXPECT_EQ(record.Get("oldData").AsInt(), record.objectId() == oldRivalId ? 1 : 0);
  }
  engine::DataObject rival = Live(kRivalId);
  EXPECT_EQ(rival.Get("weeklyNum").AsInt(), 361);
  // The weekly figures start again from zero, so they show this battle alone, while name and
  // totals are carried over from the closed record.
  EXPECT_EQ(rival.Get("weeklyBattle").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(rival.Get("totalLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("schoolName").AsText(), std::string(kRivalId).substr(0, 10));
  // The client must now point at the new record; otherwise it would go on showing the closed one.
  EXPECT_EQ(Network().Rival().rivalObject->objectId(), rival.objectId());
  EXPECT_EQ(Network().Rival().rivalData.totalBattle, 1);

  engine::DataObject own = Live(Network().GetSchoolId());
  EXPECT_NE(own.objectId(), oldOwnId);
  EXPECT_EQ(Network().Own().myObject->objectId(), own.objectId());
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyNum, 361);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyWin, 1);
  EXPECT_EQ(Network().Own().myData.totalWin, 1);
}

}  // namespace
}  // namespace backend_testing
