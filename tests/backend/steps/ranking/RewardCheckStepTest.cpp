/*
 * Asks for the own school's places in last week's win and score rate rankings, as the check does
 * once a new week has begun. Records of week 360 are seeded straight into the store while the
 * server clock stands in week 361. The win place is found by the first query and the rate place by
 * the second, and the stored week number moves on only when both succeed.
 */
#include "backend/steps/ranking/RewardCheckStep.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

// Week 361 on the server clock; the check looks at week 360.
const DateTime kNow(2024, 5, 9, 3, 0, 0, 0, engine::DateTimeKind::Utc);
constexpr int kWeek = 361;

class RewardCheckStepTest : public CloudNetworkFixture {
 protected:
  RewardCheckStepTest() {
    // The clock has to be set before the first request, because that request is where the client
    // learns the server time and with it the week.
    store.SetUpdateTime(kNow);
    CompleteFirstRequest();
  }
  // A record of last week with `wins` wins and `battles` battles at 10 points each.
  void Seed(const std::string& id, int wins, int battles, double rate = 10.0) {
    engine::DataObject record("WeeklyData");
    record.Set("schoolId", id);
    record.Set("weeklyNum", kWeek - 1);
    record.Set("weeklyWin", wins);
    record.Set("weeklyWinTime", engine::DataValue(DateTime(2024, 5, 1)));
    record.Set("weeklyScoreRate", rate);
    record.Set("weeklyScoreRateTime", engine::DataValue(DateTime(2024, 5, 1)));
    record.Set("weeklyBattle", battles);
    record.Set("ban", 0);
    // Last week's records are closed ones, so the check must find them although oldData is 1.
    record.Set("oldData", 1);
    store.Seed(record);
  }
  static std::string Id(int i) {
    char id[32];
    // S and 19 zero-padded digits make 20 characters, which fit the buffer with their terminator.
    std::snprintf(id, sizeof id, "S%019d", i);
    return id;
  }
  ReturnData Check() {
    Answers answers;
    Network().CallRewardCheck(answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.data.empty() ? ReturnData{} : answers.data.back();
  }
};

TEST_F(RewardCheckStepTest, LastWeeksPlacesAreFoundAndTheWeekIsMarkedChecked) {
  // Six schools with 20 down to 15 wins stand ahead of the own 10, which gives place 7. The own
  // rate of 99.0 would lead its ranking, but a whole week asks for 21 battles and the school has
  // 20.
  for (int i = 0; i < 6; ++i) Seed(Id(i), 20 - i, 21);
  Seed(Network().GetSchoolId(), 10, 20, 99.0);
  Seed(Id(100), 1, 30);
  ReturnData answer = Check();
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_TRUE(answer.reward.changeWeekly);
  EXPECT_EQ(answer.reward.winNum, 7);
  EXPECT_EQ(answer.reward.scoreNum, 9999) << "20 battles are too few for last week's rate ranking";
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1), kWeek);
}

TEST_F(RewardCheckStepTest, PlacesUpTo300AreFoundWithoutTheCutToLength) {
  // The own school comes right after 259 better ones. If the answer were cut to a length step, 260
  // rows would shrink to 250 and place 260 would be lost.
  for (int i = 0; i < 259; ++i) Seed(Id(i), 30, 30, 50.0);
  // 21 battles is the smallest number that still counts for the rate ranking.
  Seed(Network().GetSchoolId(), 29, 21, 49.0);
  ReturnData answer = Check();
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(answer.reward.winNum, 260);
  EXPECT_EQ(answer.reward.scoreNum, 260);
}

TEST_F(RewardCheckStepTest, AFailedCheckKeepsThePlacesFoundAndLeavesTheWeekUnchecked) {
  Seed(Network().GetSchoolId(), 10, 21);
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, kWeek - 1);
  Network().Reply().reward.scoreNum = 3;  // from an earlier check
  // The win query passes and the rate query fails. So the win place 1 is kept, and the rate place
  // must read 9999, not the 3 left over from before.
  store.FaultNext(engine::MemoryDataStore::Fault::Pass());
  store.FaultNext(engine::MemoryDataStore::Fault::Fail());
  ReturnData answer = Check();
  EXPECT_EQ(answer.result, RESULT::FALSE);
  EXPECT_TRUE(answer.reward.changeWeekly);
  EXPECT_EQ(answer.reward.winNum, 1);
  EXPECT_EQ(answer.reward.scoreNum, 9999);
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1), kWeek - 1);
}

}  // namespace
}  // namespace backend_testing
