/*
 * Covers the two requests that change a registered school: updating its profile and registering it
 * for the week. Both work from the own record in memory, so a test edits that first, runs the
 * request and compares memory, preferences and the server's records. Registering again within a
 * week keeps the live record, while in a later week it closes that record and opens another. The
 * tests choose between the two by moving the server's time.
 */
#include "backend/steps/account/ProfileStep.h"

#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {
namespace {



class ProfileTest : public AccountFixture {
 protected:
  ReturnData Update(bool editable) {
    return Run([&](CloudNetwork::CallBackData done) { Network().CallUpdateUserData(editable, std::move(done)); });
  }
  ReturnData NewWeek() {
    return Run([&](CloudNetwork::CallBackData done) { Network().CallNewUserData(std::move(done)); });
  }
  // The online form writes its edits into the own record before it asks.
  void EditProfile() {
    Network().Own().myData.schoolName = "西高校";
    Network().Own().myData.address = 40;
    Network().Own().myData.tactics = 3;
  }
};

TEST_F(ProfileTest, AnUpdateWritesTheProfileAndMovesTheEditLockWhenAsked) {
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  const DateTime signUpLock = Network().Own().myData.editableTime;
  const int address = Network().Own().myData.address;
  store.SetUpdateTime(Utc(2024, 5, 8, 3));
  // The call that leaves the lock alone goes first; after the other one the sign-up's lock would
  // be gone and could not be compared.
  for (bool editable : {false, true}) {
    EditProfile();
    Network().Own().myData.address = address;  // the form locks the prefecture within the week
    ASSERT_EQ(Update(editable).result, RESULT::SUCCESS) << editable;
    // Asked to move the lock, the update sets it seven days after the server's time; otherwise the
    // sign-up's lock stands.
    DateTime expected = editable ? Network().ServerTime().AddDays(7) : signUpLock;
    EXPECT_EQ(Network().Own().myData.editableTime, expected) << editable;
    EXPECT_EQ(Network().Own().myData.schoolName, "西高校");
    EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_NAME, ""), "西高校");
    EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, 0), address);
    auto live = Live(Network().GetSchoolId());
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(live->Get("schoolName").AsText(), "西高校");
    EXPECT_EQ(live->Get("tactics").AsInt(), 3);
  }
}

TEST_F(ProfileTest, ARefusedProfileKeepsTheStoredName) {
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  Network().Own().myData.schoolName = "西高校";
  // This value gets the whole profile refused, so the name sent with it must reach neither the
  // preferences nor the live record.
  Network().Own().myData.noBattle = 2;
  EXPECT_EQ(Update(true).result, RESULT::FALSE);
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_NAME, ""), "北高校");
  EXPECT_EQ(Live(Network().GetSchoolId())->Get("schoolName").AsText(), "北高校");
}

// Without an own record in memory neither step can run: it ends at once, asking nothing.
TEST_F(ProfileTest, WithoutAnOwnRecordBothEndFalseAtOnce) {
  // The client's first request is finished here and the calls are cleared for each kind, so the
  // counts below belong to the step alone.
  CompleteFirstRequest();
  for (NETWORK_KIND kind : {NETWORK_KIND::UPDATE_USER_DATA, NETWORK_KIND::NEW_USER_DATA}) {
    store.ClearCalls();
    ReturnData answer = kind == NETWORK_KIND::NEW_USER_DATA ? NewWeek() : Update(true);
    EXPECT_EQ(answer.result, RESULT::FALSE);
    // Each kind is checked against its own server function, which must not have been called at
    // all.
    EXPECT_EQ(store.CallCount("call", kind == NETWORK_KIND::NEW_USER_DATA ? "newUserData" : "updateProfile"), 0);
  }
}

// Re-registering within the week keeps what other players' battles wrote into the record.
TEST_F(ProfileTest, ReRegisteringInTheSameWeekKeepsTheWeeksCounts) {
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  ChangeLive(Network().GetSchoolId(), [](engine::DataObject& r) {
    r.Set("weeklyLose", 2);
    r.Set("weeklyBattle", 2);
  });
  // Set to 0 first, so the 1 found below was written by this registration.
  prefs.SetInt(CloudNetwork::DEFINE_CHANGE_WEEK_SIGN_UP, 0);
  EditProfile();
  ASSERT_EQ(NewWeek().result, RESULT::SUCCESS);
  // The counts were changed on the server alone, so finding them in memory shows that the stored
  // record was read back.
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyLose, 2);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyBattle, 2);
  EXPECT_EQ(Network().Own().myData.schoolName, "西高校");
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_CHANGE_WEEK_SIGN_UP, 0), 1);
  // Still a single record: the registration changed the live one and added none.
  EXPECT_EQ(All(engine::DataQuery("WeeklyData")).size(), 1u);
}

TEST_F(ProfileTest, ANewWeekClosesTheOldRecordAndStartsAnEmptyOne) {
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  const std::string id = Network().GetSchoolId();
  const int week = Network().CheckWeeklyNum();
  ChangeLive(id, [](engine::DataObject& r) {
    r.Set("weeklyWin", 5);
    r.Set("totalWin", 5);
  });
  // 03:00 UTC on the 14th is 12:00 in Japan, exactly seven days after the fixture's starting time,
  // so the week number goes up by one.
  store.SetUpdateTime(Utc(2024, 5, 14, 3));
  ASSERT_EQ(NewWeek().result, RESULT::SUCCESS);
  EXPECT_EQ(Network().ServerTime(), DateTime(2024, 5, 14, 12, 0, 0)) << "the clock restarts from the saved record";
  EXPECT_EQ(Network().CheckWeeklyNum(), week + 1);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyNum, week + 1);
  EXPECT_EQ(Network().Own().myWeeklyData.weeklyWin, 0);
  // The five wins were put into the stored record and not into memory, so the total is carried
  // over from the server's side.
  EXPECT_EQ(Network().Own().myData.totalWin, 5) << "the totals go on";
  auto records = All(engine::DataQuery("WeeklyData").EqualTo("schoolId", id));
  // The closed record and the new one. Live then finds exactly one with oldData 0, and it must be
  // the object the client now holds.
  ASSERT_EQ(records.size(), 2u);
  auto live = Live(id);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->objectId(), Network().Own().myObject->objectId());

  // Asked again (its answer lost), it carries nothing a second time.
  ASSERT_EQ(NewWeek().result, RESULT::SUCCESS);
  // The week has not changed since the last request, so no third record appears.
  EXPECT_EQ(All(engine::DataQuery("WeeklyData").EqualTo("schoolId", id)).size(), 2u);
}

}  // namespace
}  // namespace backend_testing
