/*
 * Moves a school between devices by its takeover code and checks who can still log in afterwards.
 * Each device is a preference store of its own, and UseDevice decides which one the client reads
 * and writes, while the server's records stay shared. A successful takeover issues a new code and
 * ends the old device's session, so the tests note a device's identity first and compare it after
 * each step.
 */
#include "backend/steps/account/TakeOverStep.h"

#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {
namespace {

using TakeOverStepTest = AccountFixture;

// What makes a device the owner of a school, gathered so that one comparison shows whether a
// refused takeover touched any part of it.
struct Identity {
  std::string schoolId;
  std::string code;
  std::string session;
  int signUp;
  bool operator==(const Identity&) const = default;
};

Identity IdentityIn(const engine::PreferenceStore& p) {
  return {p.GetString(CloudNetwork::DEFINE_SCHOOL_ID, ""), p.GetString(CloudNetwork::DEFINE_TAKEOVER_ID, ""),
          p.GetString(CloudNetwork::DEFINE_SESSION_TOKEN, ""), p.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0)};
}

TEST_F(TakeOverStepTest, ACodeThatNamesNoSchoolChangesNothing) {
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  const Identity before = IdentityIn(prefs);
  // A copy, not a reference: the client's own data could change during the takeovers, and a
  // reference would then compare the new value with itself.
  const TeamData data = Network().Own().myData;
  for (const char* code : {"zzzzzzzzzz", "0OIl", ""}) {
    EXPECT_EQ(TakeOver(code).result, RESULT::NOT_FOUND) << code;
    EXPECT_EQ(IdentityIn(prefs), before) << code;
    EXPECT_EQ(Network().GetSchoolId(), before.schoolId) << code;
    EXPECT_EQ(Network().GetTakeoverId(), before.code) << code;
    EXPECT_EQ(Network().Own().myData.schoolName, data.schoolName) << code;
  }
  // Comparing the stored values is not enough; the login shows that the server still accepts the
  // session after three refused codes.
  EXPECT_EQ(Login().result, RESULT::SUCCESS) << "the device still owns its school";
}

TEST_F(TakeOverStepTest, TheSchoolMovesAndTheOldDeviceIsLockedOut) {
  // The old device must be noted before the move, because its code is the input of the takeover
  // and its identity is what the new device is compared with.
  engine::PreferenceStore& oldDevice = NewDevice();
  UseDevice(oldDevice);
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  const Identity old = IdentityIn(oldDevice);

  engine::PreferenceStore& newDevice = NewDevice();
  UseDevice(newDevice);
  ASSERT_EQ(TakeOver(old.code).result, RESULT::SUCCESS);
  const Identity moved = IdentityIn(newDevice);
  EXPECT_EQ(moved.schoolId, old.schoolId);
  EXPECT_EQ(moved.signUp, 1);
  EXPECT_NE(moved.code, old.code) << "a new code, issued by the server";
  EXPECT_EQ(Network().GetTakeoverId(), moved.code);
  EXPECT_EQ(Network().Own().myData.schoolId, old.schoolId);
  EXPECT_EQ(Network().Own().myData.schoolName, "北高校");
  EXPECT_EQ(Network().Own().myData.loginTime, Network().ServerTime());
  newDevice.SetInt(CloudNetwork::DEFINE_WEEK_NUM, Network().CheckWeeklyNum());  // this week's reward is checked
  EXPECT_EQ(Login().result, RESULT::SUCCESS);

  // The old device's store still holds the token from its sign-up, so this login is made with a
  // session the takeover has ended. The token is checked after the login, since it is the refused
  // login that empties it.
  UseDevice(oldDevice);
  EXPECT_EQ(Login().result, RESULT::FALSE) << "the old device's credential was revoked";
  EXPECT_EQ(oldDevice.GetString(CloudNetwork::DEFINE_SESSION_TOKEN, ""), "") << "and the device forgets it";
  EXPECT_EQ(TakeOver(old.code).result, RESULT::NOT_FOUND) << "the old code opens nothing";

  // The code the new device holds is the one that works next, even on the locked-out device.
  EXPECT_EQ(TakeOver(moved.code).result, RESULT::SUCCESS);
  EXPECT_EQ(Network().GetSchoolId(), old.schoolId);
  EXPECT_EQ(Login().result, RESULT::SUCCESS);
}

}  // namespace
}  // namespace backend_testing
