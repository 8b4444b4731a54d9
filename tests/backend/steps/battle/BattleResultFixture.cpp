/*
 * Builds the starting point of the battle tests: two schools on the in-memory store, the client's
 * state filled from the own record, and a rival handed out by the server. SignUpBoth has to run
 * before HandRival, because findRival is asked for the own school. Both leave the store's clock at
 * kNow, and SendResult then steps the client until its answer arrives.
 */
#include "tests/backend/steps/battle/BattleResultFixture.h"

#include "support/SchoolCalls.h"

namespace backend_testing {

void BattleResultStepTest::SignUpBoth(DateTime rivalTime, DateTime ownTime) {
  store.SetUpdateTime(rivalTime);
  quorvel_test::SignUp(store, kRivalId, 30);
  // Without this the second sign-up would be sent under the rival's session. Signing the own
  // school up last leaves its session in place for the calls that follow.
  store.SetSessionToken("");
  store.SetUpdateTime(ownTime);
  quorvel_test::SignUp(store, Network().GetSchoolId(), 1);
  store.SetUpdateTime(kNow);
  CompleteFirstRequest();
  Network().Own().myObject = std::make_shared<engine::DataObject>(Live(Network().GetSchoolId()));
  Network().Own().myData.Init(*Network().Own().myObject);
  Network().Own().myWeeklyData.Init(*Network().Own().myObject);
}

void BattleResultStepTest::HandRival() {
  // The battle is opened the shortest match length before kNow, so a result sent at kNow is just
  // long enough. A test that wants a later result time must set the clock after this call.
  store.SetUpdateTime(kNow.AddSeconds(-quorvel_test::kShortestMatchSeconds));
  auto answer = quorvel_test::CallNow(store, "findRival", {{"schoolId", Network().GetSchoolId()}});
  store.SetUpdateTime(kNow);
  ASSERT_FALSE(answer.error);
  auto rival = engine::DataCodec::DecodeObject(answer.result.at("rival"));
  ASSERT_TRUE(rival);
  Network().Rival().battleId = answer.result.at("battleId").get<std::string>();
  Network().Rival().rivalObject = std::make_shared<engine::DataObject>(*rival);
  Network().Rival().rivalData.Init(*rival);
}

engine::DataObject BattleResultStepTest::Live(const std::string& schoolId) {
  engine::DataQuery query("WeeklyData");
  auto found = quorvel_test::FindAll(store, query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
  EXPECT_EQ(found.size(), 1u) << schoolId;
  // A missing record is reported above and answered with an empty object, as front() on an empty
  // list would be undefined.
  return found.empty() ? engine::DataObject("WeeklyData") : found.front();
}

RESULT BattleResultStepTest::SendResult(BATTLE_RESULT result, int myScore, int rivalScore) {
  Answers answers;
  Network().CallBattleResult(result, myScore, rivalScore, answers.Delegate());
  EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
  return answers.Last().value_or(RESULT::ACCESS);
}

}  // namespace backend_testing
