#pragma once
// The battle result step's fixture: the own school and a rival signed up on the in-memory store.
#include <gtest/gtest.h>

#include "support/SchoolCalls.h"
#include "tests/backend/CloudNetworkFixture.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace backend_testing {

// Thursday 12:00 of week 361 on Japan time; the same hour a week earlier.
inline const DateTime kNow(2024, 5, 9, 3, 0, 0, 0, engine::DateTimeKind::Utc);
inline const DateTime kLastWeek = kNow.AddDays(-7);
inline constexpr const char* kRivalId = "RRRRRRRRRRRRRRRRRRRR";

// The own school and a rival signed up through the server functions, a clock step run, and
// the rival handed under a battle id as the rival search leaves it.
class BattleResultStepTest : public CloudNetworkFixture {
 protected:
  void SignUpBoth(DateTime rivalTime, DateTime ownTime) {
    store.SetUpdateTime(rivalTime);
    quorvel_test::SignUp(store, kRivalId, 30);
    store.SetSessionToken("");
    store.SetUpdateTime(ownTime);
    quorvel_test::SignUp(store, Network().GetSchoolId(), 1);
    store.SetUpdateTime(kNow);
    CompleteFirstRequest();
    Network().Own().myObject = std::make_shared<engine::DataObject>(Live(Network().GetSchoolId()));
    Network().Own().myData.Init(*Network().Own().myObject);
    Network().Own().myWeeklyData.Init(*Network().Own().myObject);
  }
  // Handed a whole match before now, as a played battle leaves it.
  void HandRival() {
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
  engine::DataObject Live(const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    auto found = quorvel_test::FindAll(store, query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
    EXPECT_EQ(found.size(), 1u) << schoolId;
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }
  RESULT SendResult(BATTLE_RESULT result, int myScore, int rivalScore) {
    Answers answers;
    Network().CallBattleResult(result, myScore, rivalScore, answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.Last().value_or(RESULT::ACCESS);
  }
  static DateTime TimeOf(const engine::DataObject& record, const char* field) {
    return record.Get(field).AsDate().value_or(DateTime{});
  }
};

}  // namespace backend_testing
