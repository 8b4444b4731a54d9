/*
 * Checks the records that carry cloud data: how a stored object is read into a row, how a result
 * behaves when copied, and what a reset of the arguments leaves alone. The tests first give fields
 * values other than their defaults, so a kept value can be told from a reset one.
 */
#include "backend/records/ReturnData.h"

#include <gtest/gtest.h>

#include "backend/records/ArgData.h"
#include "backend/records/UserData.h"
#include "engine/datastore/DataObject.h"

namespace {

TEST(CloudRecordsTest, ReadingAnObjectFillsOnlyTheFieldsItHolds) {
  engine::DataObject weekly("WeeklyData");
  weekly.Set("schoolName", "桜丘");
  weekly.Set("weeklyScoreRate", 0);  // a new record holds the rate as an integer
  weekly.Set("address", 12.0);
  // 03:00 UTC is 12:00 in Japan, nine hours ahead, which is the time expected in the row.
  weekly.Set("loginTime", engine::DataValue(engine::DateTime(2024, 5, 10, 3, 0, 0, 0, engine::DateTimeKind::Utc)));
  weekly.Set("platform", 9);
  weekly.Set("takeoverId", "AAAAAAAAAA");
  UserData row;
  // Set before the read to show what survives it: formationNo and weeklyWin are absent from the
  // object, while platform is present but refused.
  row.schoolData.formationNo = 3;
  row.schoolData.platform = PLATFORM::iOS;
  row.weeklyData.weeklyWin = 4;
  row.Init(weekly);
  EXPECT_EQ(row.schoolData.schoolName, "桜丘");
  EXPECT_EQ(row.schoolData.address, 12);
  EXPECT_EQ(row.schoolData.formationNo, 3);
  EXPECT_EQ(row.schoolData.loginTime, engine::DateTime(2024, 5, 10, 12, 0, 0)) << "the store's time, on Japan time";
  EXPECT_EQ(row.schoolData.platform, PLATFORM::iOS) << "a platform out of range is not taken";
  EXPECT_EQ(row.schoolData.takeoverId, "") << "the take-over code is never read into a record";
  EXPECT_DOUBLE_EQ(row.weeklyData.weeklyScoreRate, 0.0);
  EXPECT_EQ(row.weeklyData.weeklyWin, 4);
}

TEST(CloudRecordsTest, AHandedOverResultIsACopyWhoseArraysAreShared) {
  ReturnData client;
  client.Init();
  client.result = RESULT::SUCCESS;
  client.dailyRanking.Init(3);
  // The copy has its own result but refers to the same rank array and cached rankings, so a write
  // through either one shows in the other.
  ReturnData handed = client;
  handed.result = RESULT::FALSE;
  (*handed.dailyRanking.rankArray)[1].schoolData.schoolName = "changed";
  EXPECT_EQ(client.result, RESULT::SUCCESS);
  EXPECT_EQ((*client.dailyRanking.rankArray)[1].schoolData.schoolName, "changed");
  EXPECT_EQ(client.dailyRanking.myRank, 9999);
  client.CachedRanking(RANKING_KIND::WIN, true)->enable = true;
  EXPECT_TRUE(handed.CachedRanking(RANKING_KIND::WIN, true)->enable);
  // MAX has no cache of its own, and asking for it gives null, not a ranking.
  EXPECT_EQ(client.CachedRanking(RANKING_KIND::MAX, true), nullptr);
  // Init puts the result back to FALSE and switches the cached ranking off, so a reused reply does
  // not offer an earlier ranking.
  client.Init();
  EXPECT_EQ(client.result, RESULT::FALSE);
  EXPECT_FALSE(client.CachedRanking(RANKING_KIND::WIN, true)->enable);
}

TEST(CloudRecordsTest, ArgumentDefaultsKeepTheTakeOverCode) {
  ArgData arg;
  arg.takeOver.takeOverId = "CODE";
  arg.getWeeklyRanking = {false, RANKING_KIND::SCORE_RATE};
  arg.updateUser.editableTimeFlg = false;
  arg.battleResult.myScore = 5;
  // The defaults are not all zero or false: nowData and editableTimeFlg return to true and the
  // kind to WIN.
  arg.Init();
  EXPECT_EQ(arg.takeOver.takeOverId, "CODE");
  EXPECT_TRUE(arg.getWeeklyRanking.nowData);
  EXPECT_EQ(arg.getWeeklyRanking.kind, RANKING_KIND::WIN);
  EXPECT_TRUE(arg.updateUser.editableTimeFlg);
  EXPECT_EQ(arg.battleResult.myScore, 0);
}

}  // namespace
