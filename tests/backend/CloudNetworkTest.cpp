/*
 * Runs the client's requests from call to delegate and checks when the answer comes, in game time,
 * and with what result. A call puts its steps in a queue and usually shows a dialog; the reply
 * stays at ACCESS until the steps succeed or fail, and the delegate is called only after a minimum
 * time has passed. The store double is delayed, held or made to fail to bring about each case.
 * Since the first request of a run is timed differently, some tests complete one before they
 * measure.
 */
#include "backend/CloudNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

using Kind = ACCESS_KIND;

class CloudNetworkTest : public CloudNetworkFixture {};

TEST_F(CloudNetworkTest, TheGeneralFormHoldsAQuickRequestUntilItHasShownThreeSeconds) {
  store.DelayAnswers(3);  // two calls of three frames: the request's work takes 0.1 s
  Answers answers;
  double start = engine::Time::GameTimeExact();
  Network().CallTime(answers.Delegate());
  EXPECT_TRUE(Network().GetAccessFlg());
  EXPECT_TRUE(dialog->IsShow());
  Seconds(2.9f);
  EXPECT_TRUE(answers.data.empty());
  // The work is long done at 2.9 s and the reply already says SUCCESS; only the delegate is still
  // being held back for the dialog.
  EXPECT_EQ(Network().Reply().result, RESULT::SUCCESS);
  ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 1.0f));
  EXPECT_NEAR(answers.times[0] - start, 3.0, 2 * kFrame);
  EXPECT_EQ(answers.Last(), RESULT::SUCCESS);
  EXPECT_FALSE(Network().GetAccessFlg());
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(CloudNetworkTest, TheSearchFormIsNotHeldBeyondTheMinimumTime) {
  CompleteFirstRequest();
  Answers answers;
  double start = engine::Time::GameTimeExact();
  Network().CallFindRival(answers.Delegate());
  // IsShow speaks for the general form alone, so it stays false while the search form, an object
  // of its own, is active.
  EXPECT_FALSE(dialog->IsShow());
  EXPECT_TRUE(dialog->findDialog->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 2.0f));
  EXPECT_NEAR(answers.times[0] - start, CloudNetwork::ACCESS_MINIMUM_TIME, 2 * kFrame);
  EXPECT_FALSE(dialog->findDialog->activeSelf());
}

TEST_F(CloudNetworkTest, TheWatchdogEndsTheFirstRequestAtSixteenSecondsAndLaterOnesAtFifteen) {
  // With every answer held back, nothing but the watchdog can end these requests.
  store.Hold(true);
  // The order matters: the first pass makes the run's first request, which is allowed 16 s, and
  // the second pass a later one, allowed 15 s.
  for (float limit : {16.0f, 15.0f}) {
    Answers answers;
    double start = engine::Time::GameTimeExact();
    Network().CallTime(answers.Delegate());
    ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 20.0f));
    // Counted on fixed steps of 0.02 s, the delegate comes within a frame of the limit.
    EXPECT_NEAR(answers.times[0] - start, limit, 2 * kFrame) << limit;
    EXPECT_EQ(answers.Last(), RESULT::FALSE);
    Seconds(1.0f);
    EXPECT_EQ(answers.data.size(), 1u) << "the watchdog completes a request once";
  }
}

TEST_F(CloudNetworkTest, ACachedWeeklyRankingCompletesAfterTheMinimumWithoutDialogOrCall) {
  CompleteFirstRequest();
  ReturnData::DailyRanking* cached = Network().Reply().CachedRanking(RANKING_KIND::SCORE_RATE, false);
  // The cached record is filled in by hand and marked usable. Finding rank 5 in the answer then
  // shows that it came from here.
  cached->enable = true;
  cached->myRank = 5;
  // Forgets the calls of the request above, so that the empty list at the end speaks for the
  // ranking request alone.
  store.ClearCalls();
  Answers answers;
  double start = engine::Time::GameTimeExact();
  Network().CallGetWeeklyRanking(RANKING_KIND::SCORE_RATE, false, answers.Delegate());
  EXPECT_FALSE(dialog->IsShow());
  ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 2.0f));
  EXPECT_NEAR(answers.times[0] - start, CloudNetwork::ACCESS_MINIMUM_TIME, 2 * kFrame);
  EXPECT_EQ(answers.Last(), RESULT::SUCCESS);
  EXPECT_EQ(answers.data[0].dailyRanking.myRank, 5);
  EXPECT_TRUE(store.calls().empty());
}

TEST_F(CloudNetworkTest, ADelegateThatStartsANewRequestKeepsTheDialogAndItsDisplayTime) {
  Answers second;
  bool dialogUpInFirstDelegate = false;
  float shownAtFirst = 0.0f;
  Network().CallTime([&](ReturnData) {
    // The display time is noted before the second request starts. If that request showed the
    // dialog afresh, the time would start over and the later value would not be greater.
    shownAtFirst = dialog->GetShowTime();
    Network().CallTime(second.Delegate());
    dialogUpInFirstDelegate = dialog->IsShow();
  });
  ASSERT_TRUE(StepUntil([&] { return dialogUpInFirstDelegate; }));
  engine_.Step(kFrame);
  EXPECT_TRUE(dialog->IsShow());
  EXPECT_GT(dialog->GetShowTime(), shownAtFirst) << "a shown general form is not shown again";
  ASSERT_TRUE(StepUntil([&] { return !second.data.empty(); }));
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(CloudNetworkTest, ATwoStepRequestRunsItsSecondStepOnlyAfterAFirstThatSucceeded) {
  struct Case {
    bool firstFails;
    bool secondRan;
  };
  // Both cases answer FALSE, so the result cannot tell them apart; the count of "login" calls
  // does. In the first case the login is sent and refused, in the second the injected fault stops
  // the request before it gets there.
  for (Case c : {Case{false, true}, Case{true, false}}) {
    if (c.firstFails) store.FaultNext(engine::MemoryDataStore::Fault::Fail());
    store.ClearCalls();
    Answers answers;
    Network().CallLogin(answers.Delegate());
    ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    EXPECT_EQ(answers.Last(), RESULT::FALSE) << "a device that never signed up cannot log in";
    EXPECT_EQ(store.CallCount("call", "login") > 0, c.secondRan) << c.firstFails;
    // A step that was skipped must not stay queued, or the client would still count as busy.
    EXPECT_TRUE(Network().GetAccessQueue().empty());
  }
}

TEST_F(CloudNetworkTest, ALateAnswerAfterATimeOutChangesNoRecordAndEndsNothing) {
  // 60 x 20 = 1,200 frames, or 20 s, which is past the 16 s allowed to a first request. The
  // watchdog therefore ends it while its answer is still on the way.
  store.DelayAnswers(60 * 20);  // the clock step's first answer comes after 20 s
  Answers late;
  Network().CallTime(late.Delegate());
  ASSERT_TRUE(StepUntil([&] { return !late.data.empty(); }));
  EXPECT_EQ(late.Last(), RESULT::FALSE);

  store.DelayAnswers(1);
  // The new request is held so that it is surely still waiting when the old answer arrives. The
  // first one ended at about 16 s, and the 5 s stepped below go past the 20 s mark.
  store.Hold(true);
  Answers next;
  Network().CallTime(next.Delegate());
  Seconds(5.0f);  // the old answer arrives while the new request waits
  EXPECT_EQ(Network().Reply().result, RESULT::ACCESS);
  EXPECT_TRUE(next.data.empty());
  EXPECT_FALSE(Network().ServerClock().startClockFlg);
  // The clock request asks for the server time in its second call. A count of 0 shows that the
  // late first answer did not set off that call on behalf of the new request.
  EXPECT_EQ(store.CallCount("call", CloudNetwork::SERVER_TIME_FUNCTION), 0);

  store.Hold(false);
  store.Release();
  ASSERT_TRUE(StepUntil([&] { return !next.data.empty(); }));
  EXPECT_EQ(next.Last(), RESULT::SUCCESS);
  EXPECT_EQ(late.data.size(), 1u);
  // Exactly one call, made by the second request once it was released.
  EXPECT_EQ(store.CallCount("call", CloudNetwork::SERVER_TIME_FUNCTION), 1);
}

// The running request keeps its delegate; the refused caller hears FALSE once, a frame later.
TEST_F(CloudNetworkTest, ACallWhileBusyIsRefusedWithoutTouchingTheRunningRequest) {
  Answers running, refused;
  Network().CallTime(running.Delegate());
  Network().CallLogin(refused.Delegate());
  // The refusal is not delivered inside the call itself, so a caller can finish its own work
  // before its delegate runs.
  EXPECT_TRUE(refused.data.empty());
  // The queue and the kind still describe the running request; the refused login left no trace in
  // either.
  EXPECT_EQ(Network().GetAccessQueue(), std::deque<Kind>{Kind::TIME});
  EXPECT_EQ(Network().GetNetworkKind(), NETWORK_KIND::TIME);
  engine_.Step(kFrame);
  ASSERT_EQ(refused.data.size(), 1u);
  EXPECT_EQ(refused.Last(), RESULT::FALSE);
  ASSERT_TRUE(StepUntil([&] { return !running.data.empty(); }));
  EXPECT_EQ(running.Last(), RESULT::SUCCESS);
  EXPECT_EQ(refused.data.size(), 1u);
}

// Heads without a step, steps not yet built and steps without their record end at once, so
// their requests end with the dialog's minimum, never the watchdog's 15 s.
TEST_F(CloudNetworkTest, ARequestThatCannotRunEndsFalseAtOnce) {
  CompleteFirstRequest();
  struct Case {
    const char* name;
    std::function<void(CloudNetwork&, CloudNetwork::CallBackData)> call;
    const char* logged;
  };
  const Case cases[] = {
      {"profile ranking", [](CloudNetwork& n, auto cb) { n.CallGetProfileRanking(cb); }, "no step for GET_PROFILE_RANKING"},
      {"battle result without records",
       [](CloudNetwork& n, auto cb) { n.CallBattleResult(BATTLE_RESULT::WIN, 5, 3, cb); }, "no record for the step BATTLE_MY_RESULT"},
      {"new user data without a record", [](CloudNetwork& n, auto cb) { n.CallNewUserData(cb); }, "no record for the step NEW_USER_DATA"},
  };
  for (const Case& c : cases) {
    engine::Log::Capture log;
    Answers answers;
    double start = engine::Time::GameTimeExact();
    c.call(Network(), answers.Delegate());
    // The reply is FALSE as soon as the call returns, with no frame stepped. Only the delegate
    // waits for the dialog's minimum time.
    EXPECT_EQ(Network().Reply().result, RESULT::FALSE) << c.name;
    ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 5.0f)) << c.name;
    EXPECT_NEAR(answers.times[0] - start, CloudNetwork::DIALOG_MINIMUM_TIME, 2 * kFrame) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(CloudNetworkTest, WithoutAnAccessDialogTheRequestStillRuns) {
  // The step lets the destruction take effect before the request starts. The fixture's dialog
  // pointer must not be used after this.
  engine_.Destroy(&dialog->gameObject());
  engine_.Step(kFrame);
  Answers answers;
  Network().CallTime(answers.Delegate());
  ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 5.0f));
  EXPECT_EQ(answers.Last(), RESULT::SUCCESS);
  EXPECT_TRUE(Network().ServerClock().startClockFlg);
}

TEST_F(CloudNetworkTest, TheForcedFailureModeFailsEveryStepAfterASecondWithoutNetworkOrDialog) {
  CompleteFirstRequest();
  // Switched on after a normal request has completed, so that only the measured one is made to
  // fail.
  Network().SetDebugError(true);
  store.ClearCalls();
  Answers answers;
  Network().CallTime(answers.Delegate());
  EXPECT_FALSE(dialog->IsShow());
  // The forced failure falls between 0.9 s, where the reply is still ACCESS, and 1.1 s, where it
  // has become FALSE.
  Seconds(0.9f);
  EXPECT_EQ(Network().Reply().result, RESULT::ACCESS);
  Seconds(0.2f);
  EXPECT_EQ(Network().Reply().result, RESULT::FALSE);
  ASSERT_TRUE(StepUntil([&] { return !answers.data.empty(); }, 1.0f));
  EXPECT_TRUE(store.calls().empty());
}

TEST_F(CloudNetworkTest, EntryPointsFillTheirArgumentRecords) {
  CloudNetwork& n = Network();
  n.CallSignUp("桜丘", 12, 1990, "team", 1, 2, 3, 1, 4, 5, 6, 1, nullptr);
  // The general form keeps a request open for about 3 s. Waiting 4 s lets it end, as the next call
  // would otherwise be refused as busy. The null delegate shows that a caller need not ask for an
  // answer.
  Seconds(4.0f);
  const ArgData::SignUp& s = n.Args().signUp;
  EXPECT_EQ(s.schoolName, "桜丘");
  // The numbers are compared as one list in the order they were passed, so an argument stored in
  // the wrong field shows up as a difference. The team text, passed between 1990 and 1, is checked
  // separately.
  EXPECT_EQ(std::vector<int>({s.address, s.foundationDay, s.tactics, s.uniformNo, s.formationNo, s.genderNo, s.achieve1,
                              s.achieve2, s.achieveLink, s.noBattle}),
            std::vector<int>({12, 1990, 1, 2, 3, 1, 4, 5, 6, 1}));
  EXPECT_EQ(s.teamData, "team");
  n.CallBattleResult(BATTLE_RESULT::DRAW, 7, 9, nullptr);
  Seconds(4.0f);
  EXPECT_EQ(n.Args().battleResult.result, BATTLE_RESULT::DRAW);
  EXPECT_EQ(n.Args().battleResult.myScore, 7);
  EXPECT_EQ(n.Args().battleResult.rivalScore, 9);
  n.CallFindRivalCompetition(COMPETITION::NATIONAL, nullptr);
  Seconds(4.0f);
  EXPECT_EQ(n.Args().findRivalCompetition.compe, COMPETITION::NATIONAL);
  EXPECT_EQ(n.GetNetworkKind(), NETWORK_KIND::FIND_RIVAL_COMPETITION);
}

}  // namespace
}  // namespace backend_testing
