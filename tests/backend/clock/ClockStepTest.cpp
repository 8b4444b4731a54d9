/*
 * Drives CallTime, which checks the server's record before it asks for the server's time, and then
 * compares the clock, the week, the rival lists and the preferences with what is expected.
 * RunClockStep starts a request and steps the engine until the answer arrives, so the record, the
 * store's time, the preferences and any fault must be set before it is called. Store times are
 * UTC, while the expected clocks are Japan time, nine hours ahead. StaminaClock is tested apart,
 * on a preference store of its own.
 */
#include "backend/clock/ClockStep.h"

#include <gtest/gtest.h>

#include "backend/state/PlayerPrefsUtility.h"
#include "data/save/GameSaveDataTournament.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

// Japan time 2024-05-10 12:00 is the store's 03:00 UTC.
const DateTime kServerUtc(2024, 5, 10, 3, 0, 0, 0, engine::DateTimeKind::Utc);

class ClockStepTest : public CloudNetworkFixture {
 protected:
  ClockStepTest() { store.SetUpdateTime(kServerUtc); }

  // EXPECT is used because ASSERT cannot leave a function that returns a value. If no answer
  // comes, the failure is recorded and a default ReturnData goes back, since back() on an empty
  // vector is undefined.
  ReturnData RunClockStep() {
    Answers answers;
    Network().CallTime(answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.data.empty() ? ReturnData{} : answers.data.back();
  }
};

TEST_F(ClockStepTest, VersionAndStatusDecideTheResult) {
  struct Case {
    int version;
    int status;
    RESULT result;
    SERVER_STATUS statusAfter;
    bool clockStarts;
  };
  // With status 0, a record version of 25 passes and 26 gives OLD_VERSION. clockStarts doubles as
  // the expected number of server time calls: a refused version or status ends the step before the
  // time is asked for.
  const Case cases[] = {
      {25, 0, RESULT::SUCCESS, SERVER_STATUS::NORMAL, true},
      {26, 0, RESULT::OLD_VERSION, SERVER_STATUS::OLD, false},
      {25, 2, RESULT::SERVER_STOP, SERVER_STATUS::STOP, false},
      {25, 1, RESULT::SERVER_INFO, SERVER_STATUS::INFO, false},
  };
  for (const Case& c : cases) {
    SetServerData([&](engine::DataObject& data) {
      data.Set("android_version", c.version);
      data.Set("android_status", c.status);
      data.Set("android_message", "お知らせ");
    });
    // A clock started by one case could leave startClockFlg set for the next, so each case works
    // on a new network object. Calls are cleared last, so the counts cover this case alone.
    if (network) engine_.Destroy(&network->gameObject());
    network = nullptr;
    engine_.Step(kFrame);
    store.ClearCalls();
    ReturnData answer = RunClockStep();
    EXPECT_EQ(answer.result, c.result) << c.version << "/" << c.status;
    EXPECT_EQ(answer.serverData.status, c.statusAfter) << c.version << "/" << c.status;
    EXPECT_EQ(answer.serverData.message, "お知らせ");
    EXPECT_EQ(Network().ServerClock().startClockFlg, c.clockStarts) << c.version << "/" << c.status;
    EXPECT_EQ(store.CallCount("call", CloudNetwork::SERVER_TIME_FUNCTION), c.clockStarts ? 1 : 0);
    EXPECT_EQ(store.CallCount("save"), 0) << "the server record is never written";
  }
}

TEST_F(ClockStepTest, TheClockRunsFromTheServerTimePlusNineHoursOnRealTime) {
  ReturnData answer = RunClockStep();
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(Network().ServerTime(), DateTime(2024, 5, 10, 12, 0, 0));
  DateTime started = Network().GetClock();
  // Started when the time came, the clock has run on while the dialog held the answer.
  EXPECT_NEAR((started - Network().ServerTime()).TotalSeconds(), CloudNetwork::DIALOG_MINIMUM_TIME, 0.1);
  engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the server clock back
  Seconds(60.0f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR((Network().GetClock() - started).TotalSeconds(), 60.0, 0.1);
}

TEST_F(ClockStepTest, WithoutInternetNothingIsAskedAndTheRequestFails) {
  reachability->Set(engine::Reachability::NotReachable);
  store.ClearCalls();
  EXPECT_EQ(RunClockStep().result, RESULT::FALSE);
  EXPECT_TRUE(store.calls().empty());
  EXPECT_FALSE(Network().ServerClock().startClockFlg);
}

TEST_F(ClockStepTest, AnEmptyOrFailedAnswerEndsAtOnce) {
  for (auto fault : {engine::MemoryDataStore::Fault::Empty(), engine::MemoryDataStore::Fault::Fail()}) {
    // The time limit is the dialog's minimum plus a small margin, which leaves no room for a retry
    // or a long wait after the bad answer.
    store.FaultNext(fault);
    double start = engine::Time::GameTimeExact();
    EXPECT_EQ(RunClockStep().result, RESULT::FALSE);
    EXPECT_LT(engine::Time::GameTimeExact() - start, CloudNetwork::DIALOG_MINIMUM_TIME + 0.1);
  }
}

TEST_F(ClockStepTest, TheWeekStepsOnTuesdayAtMidnight) {
  struct Case {
    DateTime clock;
    int week;
  };
  // Week 0 begins on Tuesday 2017-06-06, so Monday 06-12 at 23:59:59 is still 0 and one second
  // later is 1. 2024-05-10 is 2530 days on, and 2530 / 7 gives 361 whole weeks.
  for (Case c : {Case{DateTime(2017, 6, 6, 0, 0, 0), 0}, Case{DateTime(2017, 6, 12, 23, 59, 59), 0},
                 Case{DateTime(2017, 6, 13, 0, 0, 0), 1}, Case{DateTime(2024, 5, 10, 12, 0, 0), 361}}) {
    // StartClock takes UTC and the offset is added inside, so the Japan time is shifted back nine
    // hours first.
    Network().StartClock(c.clock.AddHours(-CloudNetwork::SERVER_TIME_OFFSET_HOURS));
    EXPECT_EQ(Network().CheckWeeklyNum(), c.week) << c.clock.ToGeneralText();
    EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_WEEKLY_NUM, -9), c.week);
  }
}

TEST_F(ClockStepTest, ReleaseSwitchesReadLeniently) {
  struct Case {
    const char* text;
    std::vector<int> on;
  };
  // In the second text x, the blank field and 1.5 read as off yet still take up their positions,
  // so the last 1 lands on index 5.
  const Case cases[] = {{"1,0,1", {0, 2}}, {"1,x,1,,1.5,1", {0, 2, 5}}, {"", {0, 2, 5}}};
  for (const Case& c : cases) {
    SetServerData([&](engine::DataObject& data) { data.Set("showReleaseDialog", c.text); });
    ASSERT_EQ(RunClockStep().result, RESULT::SUCCESS) << c.text;
    std::vector<int> on;
    for (int i = 0; i < CloudNetwork::RELEASE_DIALOG_NUM; ++i) {
      if (Network().isShowReleaseDialog(i)) on.push_back(i);
    }
    EXPECT_EQ(on, c.on) << "'" << c.text << "'";
  }
  EXPECT_FALSE(Network().isShowReleaseDialog(20));
  EXPECT_FALSE(Network().isShowReleaseDialog(-1));
}

TEST_F(ClockStepTest, RecentRivalsExpireAnHourAfterTheirBattle) {
  struct Case {
    DateTime now;
    std::vector<std::string> kept;
  };
  // At 11:31 the battles of 10:00 and 10:30 are 91 and 61 minutes old and both go; at 11:15 they
  // are 75 and 45 minutes old, so only rival2 stays. Ids and times are parallel lists and must
  // shrink together.
  for (Case c : {Case{DateTime(2024, 5, 10, 11, 31, 0), {}}, Case{DateTime(2024, 5, 10, 11, 15, 0), {"rival2"}}}) {
    PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_ID_LIST, std::vector<std::string>{"rival1", "rival2"});
    PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_TIME_LIST,
                                 std::vector<DateTime>{DateTime(2024, 5, 10, 10, 0, 0), DateTime(2024, 5, 10, 10, 30, 0)});
    if (network) engine_.Destroy(&network->gameObject());
    network = nullptr;
    engine_.Step(kFrame);
    store.SetUpdateTime(c.now.AddHours(-CloudNetwork::SERVER_TIME_OFFSET_HOURS));
    ASSERT_EQ(RunClockStep().result, RESULT::SUCCESS);
    EXPECT_EQ(Network().Rival().battleIdList, c.kept);
    EXPECT_EQ(Network().Rival().battleTimeList.size(), c.kept.size());
    EXPECT_EQ(PlayerPrefsUtility::LoadTextList(CloudNetwork::DEFINE_BATTLE_ID_LIST), c.kept);
  }
}

TEST_F(ClockStepTest, ASuccessfulStepDoesTheBookkeepingOfANewClock) {
  SetServerData([](engine::DataObject& data) { data.Set("difficultyData", "1,2,3,4,90:0,0,0,0,100"); });
  GameSaveDataTournament::SetTournamentNeedOpponentData(GameSaveDataTournament::TournamentType::REGIONAL_COMPE, false);
  // 361 is the week of 2024-05-10, which began on Tuesday the 7th, so a stored 361 means no
  // change, while the 360 stored further down makes the next step report one.
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, 361);
  Network().Reply().CachedRanking(RANKING_KIND::WIN, true)->enable = true;
  Network().Reply().CachedRanking(RANKING_KIND::SCORE_RATE, false)->enable = true;
  ReturnData answer = RunClockStep();
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_DIFFICULTY_DATA, ""), "1,2,3,4,90:0,0,0,0,100");
  EXPECT_EQ(Network().Tournament().tournamentType, GameSaveDataTournament::TournamentType::REGIONAL_COMPE);
  EXPECT_EQ(Network().Week().weeklyStartDate, DateTime(2024, 5, 7));
  EXPECT_FALSE(Network().Week().changeWeekly);
  for (RANKING_KIND kind : {RANKING_KIND::WIN, RANKING_KIND::SCORE_RATE}) {
    for (bool now : {true, false}) EXPECT_FALSE(Network().Reply().CachedRanking(kind, now)->enable);
  }
  prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, 360);
  ASSERT_EQ(RunClockStep().result, RESULT::SUCCESS);
  EXPECT_TRUE(Network().Week().changeWeekly);
}

TEST(StaminaClockTest, WaitingTimeAndHealsCountFromTheStoredStart) {
  engine::MemoryPreferenceStore prefs;
  engine::PreferenceStore::Scoped scoped(prefs);
  StaminaClock stamina;
  DateTime start(2024, 5, 10, 12, 0, 0);
  stamina.StaminaDown(start);
  // A heal takes ten minutes: 3:05 gone leaves 6:55, and 25 minutes give two whole heals. A time
  // before the start gives 0, not a negative count.
  EXPECT_EQ(stamina.StaminaWaitingTime(start.AddSeconds(3 * 60 + 5)), "06:55");
  EXPECT_EQ(stamina.StaminaHeal(start.AddMinutes(25)), 2);
  EXPECT_EQ(stamina.StaminaHeal(start.AddMinutes(-25)), 0);
  StaminaClock restarted;
  restarted.StaminaDown(start.AddHours(3));
  EXPECT_EQ(restarted.startHealTime, start) << "a stored start is kept";
  restarted.StaminaHealed(1, true);
  EXPECT_FALSE(restarted.startHealFlg);
  EXPECT_EQ(prefs.GetString(StaminaClock::DEFINE_START_HEAL_TIME, "x"), DateTime{}.ToGeneralText());
}

}  // namespace
}  // namespace backend_testing
