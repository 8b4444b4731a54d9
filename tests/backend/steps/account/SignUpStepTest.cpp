/*
 * Signs a school up through the client and checks that the answer lands in every place that keeps
 * it: the client's own state, the device's preferences, the live WeeklyData record and the
 * UserData mirror. The request is preceded by a clock step, so server time and week number are
 * known when the records are compared. The later tests ask again after the session token is
 * emptied, and make the sign-up fail, where device and store must both stay empty.
 */
#include "backend/steps/account/SignUpStep.h"

#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {
namespace {

using SignUpStepTest = AccountFixture;

TEST_F(SignUpStepTest, RegistersTheSchoolAndKeepsItsKeys) {
  CloudNetwork& network = Network();
  ReturnData answer = SignUp("北高校", 12, 1);
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  // The id is read after the sign-up has succeeded; the checks on client, preferences and store
  // all compare against this one value.
  const std::string id = network.GetSchoolId();

  EXPECT_EQ(network.Own().myData.schoolId, id);
  EXPECT_EQ(network.Own().myData.schoolName, "北高校");
  EXPECT_EQ(network.Own().myData.address, 12);
  // 1990, 4 and 7 are not among the arguments above; they are what the fixture's SignUp fills in
  // for the rest of the form.
  EXPECT_EQ(network.Own().myData.foundationDay, 1990);
  EXPECT_EQ(network.Own().myData.uniformNo, 4);
  EXPECT_EQ(network.Own().myData.achieveLink, 7);
  EXPECT_EQ(network.Own().myData.noBattle, 1);
  EXPECT_EQ(network.Own().myData.loginTime, network.ServerTime());
  // The sign-up itself starts the waiting time for edits, so a new school has its editable time
  // seven days after the login time.
  EXPECT_EQ(network.Own().myData.editableTime, network.ServerTime().AddDays(7));
  EXPECT_EQ(network.Own().myWeeklyData.weeklyNum, network.CheckWeeklyNum());
  EXPECT_EQ(network.Own().myWeeklyData.weeklyBattle, 0);
  EXPECT_DOUBLE_EQ(network.Own().myWeeklyData.weeklyScoreRate, 0.0);
  ASSERT_TRUE(network.Own().myObject);

  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0), 1);
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1), network.CheckWeeklyNum());
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_ID, ""), id);
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_NAME, ""), "北高校");
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, 0), 12);
  EXPECT_FALSE(prefs.GetString(CloudNetwork::DEFINE_SESSION_TOKEN, "").empty());

  auto weekly = Live(id);
  ASSERT_TRUE(weekly.has_value());
  EXPECT_EQ(weekly->Get("noBattle").AsInt(), 1);
  EXPECT_FALSE(weekly->Has("takeoverId")) << "the code stays on the server";
  // The mirror is looked up by school id without an oldData condition. It must differ from the
  // live record in noBattle: 1 was asked for and is held there, while the mirror holds 0.
  auto mirror = All(engine::DataQuery("UserData").EqualTo("schoolId", id));
  ASSERT_EQ(mirror.size(), 1u);
  EXPECT_EQ(mirror.front().Get("noBattle").AsInt(), 0) << "the mirror is never offered";
}

// A sign-up whose answer was lost is asked again: the server hands back the same records.
TEST_F(SignUpStepTest, ASecondSignUpMakesNoSecondLiveRecord) {
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  // Only the token is emptied. The second sign-up therefore goes out without a session but from
  // the same device, and must still end with one live record and one mirror.
  prefs.SetString(CloudNetwork::DEFINE_SESSION_TOKEN, "");
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  auto live = All(engine::DataQuery("WeeklyData").EqualTo("schoolId", Network().GetSchoolId()).EqualTo("oldData", 0));
  EXPECT_EQ(live.size(), 1u);
  EXPECT_EQ(All(engine::DataQuery("UserData")).size(), 1u);
}

TEST_F(SignUpStepTest, RefusedOrFailedSignUpsLeaveTheDeviceUnregistered) {
  CompleteFirstRequest();
  struct Case {
    const char* what;
    int address;
    std::optional<engine::MemoryDataStore::Fault> fault;
  };
  // Prefectures count from 0, so 46 is the last and 47 the first value refused. Both cases share
  // one store and one device, so a trace left by the first would also fail the second.
  for (const Case& c : {Case{"a prefecture past the table", 47, std::nullopt},
                        Case{"a lost connection", 12, engine::MemoryDataStore::Fault::Fail()}}) {
    if (c.fault) {
      // The clock step's two requests pass; the sign-up's fails.
      store.FaultNext(engine::MemoryDataStore::Fault::Pass());
      // Faults are used up in request order: pass, pass, fail. With one pass fewer the clock step
      // would fail instead, and the sign-up would not be tested.
      store.FaultNext(engine::MemoryDataStore::Fault::Pass());
      store.FaultNext(*c.fault);
    }
    EXPECT_EQ(SignUp("北高校", c.address).result, RESULT::FALSE) << c.what;
    EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0), 0) << c.what;
    EXPECT_FALSE(Network().Own().myObject) << c.what;
    EXPECT_TRUE(All(engine::DataQuery("WeeklyData")).empty()) << c.what;
  }
}

}  // namespace
}  // namespace backend_testing
