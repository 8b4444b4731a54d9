/*
 * Takes logins through the server's functions and checks the away wins they pay, the time they
 * stamp, the repair of a missing live record and the weekly reward check. Most tests sign up,
 * alter the live record as other players' battles would, fix the draws and log in. They then
 * compare the client's own data with the stored records. A login uses up the losses it pays for,
 * so the record has to be changed before it.
 */
#include "backend/steps/account/LoginStep.h"

#include "engine/core/Log.h"
#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {
namespace {

using LoginStepTest = AccountFixture;

// Away wins are drawn on the server: 2, 3 or 4 losses a round, at most 10 rounds, each round
// a win while the losses last; every win adds the week's score rate, truncated.
TEST_F(LoginStepTest, AwayWinsFollowTheLossesAndTheScoreRate) {
  struct Case {
    const char* what;
    int losses;
    double rate;
    std::vector<int> draws;
    int wins;
    int score;
  };
  // A round is won if the losses left cover the draw, an exact match included: 3 losses against a
  // draw of 3 win, against 4 they do not. In the last case 6 losses go to 4, 2 and 0 for three
  // wins, and a rate of 2.9 counts as 2 each time, giving 6 and not the 8 of a truncated 8.7.
  const Case cases[] = {
      {"no losses", 0, 0.0, {}, 0, 0},
      {"1000 losses stop at ten rounds", 1000, 0.0, {}, 10, 0},
      {"3 losses, first draw 2", 3, 0.0, {2, 2}, 1, 0},
      {"3 losses, first draw 3", 3, 0.0, {3, 2}, 1, 0},
      {"3 losses, first draw 4", 3, 0.0, {4}, 0, 0},
      {"3 wins at rate 2.9", 6, 2.9, {2, 2, 2, 2}, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new device signs up a school of its own, so wins from the case before do not add to this
    // one.
    UseDevice(NewDevice());
    ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
    const std::string id = Network().GetSchoolId();
    ChangeLive(id, [&](engine::DataObject& r) {
      r.Set("totalLose", c.losses);
      r.Set("weeklyScoreRate", c.rate);
    });
    // Seeded after the sign-up and right before the login that is to use them.
    SeedDraws(c.draws);
    ReturnData answer = Login();
    ASSERT_EQ(answer.result, RESULT::SUCCESS);
    EXPECT_EQ(Network().Own().myData.totalWin, c.wins);
    // An away win counts as a battle too, so both numbers rise together.
    EXPECT_EQ(Network().Own().myData.totalBattle, c.wins);
    EXPECT_EQ(Network().Own().myWeeklyData.weeklyWin, c.wins);
    EXPECT_EQ(Network().Own().myWeeklyData.weeklyBattle, c.wins);
    EXPECT_EQ(Network().Own().myWeeklyData.weeklyScore, c.score);
    auto live = Live(id);
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(live->Get("totalScore").AsInt(), c.score);
    EXPECT_EQ(live->Get("totalWin").AsInt(), c.wins);
    // The school has a second record in UserData, which must hold the new total as well.
    auto mirror = All(engine::DataQuery("UserData").EqualTo("schoolId", id));
    ASSERT_EQ(mirror.size(), 1u);
    EXPECT_EQ(mirror.front().Get("totalWin").AsInt(), c.wins) << "the mirror follows the live record";
  }
}

TEST_F(LoginStepTest, ADeviceWhoseStoreStartedEmptySignsUpAgain) {
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  const std::string lostId = Network().GetSchoolId();
  // The embedded store's damaged file was moved aside: it holds none of this device's records.
  for (const char* name : {"_User", "_Session", "_SchoolOwner", "_CodeHash", "WeeklyData", "UserData"}) {
    store.backend().DeleteAll(name);
  }
  // The first access drops the refused credential, the login then finds no session.
  EXPECT_NE(Login().result, RESULT::SUCCESS);
  EXPECT_NE(Login().result, RESULT::SUCCESS);
  // The default of -1 shows that the 0 was really written: the device now counts as not signed up,
  // which opens the way to a new sign-up.
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt(CloudNetwork::DEFINE_SIGN_UP, -1), 0);
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  EXPECT_NE(Network().GetSchoolId(), lostId);
  EXPECT_EQ(Login().result, RESULT::SUCCESS);
}

TEST_F(LoginStepTest, LossesArePaidOnceAndTheLoginIsStamped) {
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  ChangeLive(Network().GetSchoolId(), [](engine::DataObject& r) {
    r.Set("totalLose", 4);
    r.Set("battleChallenged", 9);
  });
  // Four losses against draws of 2 and 2 leave 2 and then 0, so two wins are paid.
  SeedDraws({2, 2});
  ASSERT_EQ(Login().result, RESULT::SUCCESS);
  EXPECT_EQ(Network().Own().myData.totalWin, 2);
  // Two hours pass, so the stamp of the second login differs from that of the first.
  store.SetUpdateTime(Utc(2024, 5, 7, 5));
  ASSERT_EQ(Login().result, RESULT::SUCCESS);
  EXPECT_EQ(Network().Own().myData.totalWin, 2) << "the same losses earn nothing at the next login";
  EXPECT_EQ(Network().Own().myData.loginTime, Network().ServerTime());
  EXPECT_EQ(Live(Network().GetSchoolId())->Get("battleChallenged").AsInt(), 0);
}

TEST_F(LoginStepTest, ASchoolWithoutALiveRecordIsRestoredFromItsMirror) {
  ASSERT_EQ(SignUp("南高校").result, RESULT::SUCCESS);
  const std::string id = Network().GetSchoolId();
  // Live asks for oldData 0, so this leaves the school without a live record while its mirror
  // stays.
  ChangeLive(id, [](engine::DataObject& r) { r.Set("oldData", 1); });
  // The own record is emptied in memory, so what is checked below was filled in by this login.
  Network().Own().myObject.reset();
  Network().Own().myData = TeamData{};
  ASSERT_EQ(Login().result, RESULT::SUCCESS);
  ASSERT_TRUE(Network().Own().myObject);
  EXPECT_EQ(Network().Own().myData.schoolName, "南高校");
  EXPECT_EQ(Network().Own().myWeeklyData.oldData, 0);
  EXPECT_TRUE(Live(id).has_value());
}

TEST_F(LoginStepTest, ADeviceThatNeverSignedUpCannotLogIn) {
  EXPECT_EQ(Login().result, RESULT::FALSE);
  EXPECT_FALSE(Network().Own().myObject);
}

// The week whose reward was checked, and whether the online screen was opened for its ranking.
TEST_F(LoginStepTest, TheRewardCheckIsDueOnceAWeekOutsideTheRankingVisit) {
  const int week = 360;
  struct Case {
    std::optional<int> checkedWeek;
    int openRanking;
    bool due;
  };
  // A missing week and last week's both make the check due, this week's does not, and a ranking
  // visit holds it back even when it is otherwise due.
  for (const Case& c : {Case{std::nullopt, 0, true}, Case{week - 1, 0, true}, Case{week, 0, false},
                        Case{std::nullopt, 1, false}, Case{week - 1, 1, false}}) {
    // Clearing everything leaves the key absent in the cases without a week, where a number from
    // the case before would otherwise remain.
    prefs.DeleteAll();
    if (c.checkedWeek) prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, *c.checkedWeek);
    prefs.SetInt(CloudNetwork::DEFINE_OPEN_RANKING, c.openRanking);
    EXPECT_EQ(LoginStep::NeedsRewardCheck(week), c.due)
        << "checked " << c.checkedWeek.value_or(-1) << ", ranking visit " << c.openRanking;
  }
}

TEST_F(LoginStepTest, ALoginInAWeekWithoutItsRewardCheckQueuesIt) {
  ASSERT_EQ(SignUp().result, RESULT::SUCCESS);
  // Capturing starts after the sign-up, so the log holds lines of the logins alone.
  engine::Log::Capture log;
  ASSERT_EQ(Login().result, RESULT::SUCCESS) << "the sign-up's week needs no check";
  EXPECT_FALSE(log.Contains("reward check follows"));

  // Setting the checked week one back makes the check due without moving the server's clock.
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, Network().CheckWeeklyNum() - 1);
  Login();
  EXPECT_TRUE(log.Contains("reward check follows"));
  EXPECT_EQ(Network().Reply().reward.winNum, 9999);
}

}  // namespace
}  // namespace backend_testing
