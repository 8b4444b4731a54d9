// How the battle result request is sent: from the result screen through the program's set-up,
// again after a failed step, and not at all without a rival or a battle id.
#include "backend/steps/battle/BattleResultStep.h"

#include "match_presentation/result/ResultManager.h"
#include "online/OnlineScreenSetup.h"
#include "tests/backend/steps/battle/BattleResultFixture.h"

namespace backend_testing {
namespace {

// The online screen's registration connects the result screen's send (sets won) to the client.
TEST_F(BattleResultStepTest, TheResultScreensSendReachesTheServerThroughTheProgramsSetUp) {
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  HandRival();
  OnlineScreenSetup::InstallBattleResultCall();
  ASSERT_TRUE(ResultManager::callBattleResult);
  std::optional<int> code;
  ResultManager::callBattleResult(static_cast<int>(ResultManager::ResultData::LOSE), 1, 2, [&](int c) { code = c; });
  EXPECT_TRUE(StepUntil([&] { return code.has_value(); }));
  ResultManager::callBattleResult = nullptr;
  EXPECT_EQ(code, static_cast<int>(RESULT::SUCCESS));
  EXPECT_EQ(Live(Network().GetSchoolId()).Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyScore").AsInt(), 2);
}

// A retry sends the request again under the same battle id: the server applies nothing twice,
// and the client repeats only the step that failed, so the rival is listed once.
class BattleResultRetryTest : public BattleResultStepTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleResultRetryTest, ARetryAfterAFailedStepAppliesNothingTwice) {
  const bool firstStepFails = GetParam();
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  HandRival();
  if (!firstStepFails) store.FaultNext(engine::MemoryDataStore::Fault::Pass());
  store.FaultNext(engine::MemoryDataStore::Fault::Fail());
  ASSERT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::FALSE);
  EXPECT_EQ(Network().Rival().battleIdList.size(), firstStepFails ? 0u : 1u);
  store.ClearCalls();
  ASSERT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::SUCCESS);
  EXPECT_EQ(store.CallCount("call", "battleResult"), firstStepFails ? 2 : 1);
  EXPECT_EQ(Live(Network().GetSchoolId()).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyWin, 1);
  EXPECT_EQ(Network().Rival().battleIdList.size(), 1u);
  EXPECT_EQ(Network().Rival().rivalData.totalLose, 1);
}

INSTANTIATE_TEST_SUITE_P(FailingStep, BattleResultRetryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FirstStepFails" : "SecondStepFails"; });

TEST_F(BattleResultStepTest, WithoutARivalOrABattleIdTheRequestFailsAtOnceWithoutACall) {
  SignUpBoth(kNow.AddHours(-2), kNow.AddHours(-1));
  store.ClearCalls();
  EXPECT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::FALSE) << "no rival";
  HandRival();
  Network().Rival().battleId.clear();
  EXPECT_EQ(SendResult(BATTLE_RESULT::WIN, 25, 18), RESULT::FALSE) << "no battle id";
  EXPECT_EQ(store.CallCount("call", "battleResult"), 0);
  EXPECT_EQ(Live(kRivalId).Get("weeklyLose").AsInt(), 0);
}

}  // namespace
}  // namespace backend_testing
