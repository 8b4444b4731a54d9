/*
 * Drives the match referee through rallies frame by frame and checks who gets the point, who
 * serves next and how many frames lie between a decision, its score display, its banners and the
 * next state. A test writes into the doubles who last touched the ball, reports a landing or a
 * fault, then reads the decision callback, the recorded calls and the banners. Outside the
 * tutorial a report counts only during play, so the order is: wait for the serve, enter play,
 * report, step on. Recordings share the doubles' clock, which makes their frame numbers
 * comparable.
 */
#include "match/referee/MainGameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "match/context/MatchTutorialReport.h"
#include "match_presentation/result/ResultManager.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::FakeChara;
using match_testing::MatchCall;
using match_testing::MatchDoubles;
using match_testing::MatchFixture;
using State = MainGameManager::GameState;
using Kind = MainGameManager::Decision::Kind;

// Bounds the wait for a state, so that a referee that gets stuck fails the test instead of hanging
// it.
constexpr int kFrameLimit = 20000;

// Frames of the fixed step a duration takes, give or take the one the timers round to.
void ExpectApart(int from, int to, double seconds, const char* what, double slack = 1.0) {
  // Seconds become frames by dividing by the fixed step. With a step of 1/60 s, for example, 2.2 s
  // is 132 frames, and the default slack accepts about 131 to 133.
  double frames = seconds / engine::Time::FixedDeltaTime();
  EXPECT_LE(std::fabs((to - from) - frames), slack) << what << ": " << (to - from) << " frames, " << frames << " expected";
}

// Returns the earliest matching call at or after fromFrame, or null. The lower bound matters
// because texts recur: "Score 0 1" is shown again in later sets. The pointer goes into the
// recorded vector, so read it before stepping further, as a new call may move the elements.
const MatchCall* FindCall(const std::vector<MatchCall>& calls, const std::string& what, int fromFrame) {
  for (const auto& c : calls)
    if (c.what == what && c.frame >= fromFrame) return &c;
  return nullptr;
}

// The referee of the program's match screen, with doubles in place of the team control,
// the ball, the display and the banners.
class MainGameManagerTest : public MatchFixture {
 protected:
  struct Recorded {
    int frame;
    MainGameManager::Decision decision;
  };

  // The save data and the context hook have to be in place before StartMatch, which builds the
  // match from them; the decision callback comes after it, since it is set on the referee of the
  // started match. Each decision is stored with the frame it came in.
  void StartWith(int setIndex, int pointIndex, bool firstPlayerServes = true) {
    GameSaveData::SetSelectSetNumIndex(setIndex);
    GameSaveData::SetSelectPointIndex(pointIndex);
    GameSaveData::SetFirstPlayerFirstAttack(firstPlayerServes);
    Scene_MainGame::contextHook = [this](MatchContext& context) { doubles.Install(context); };
    screen = &StartMatch();
    Referee().onDecision = [this](const MainGameManager::Decision& d) { decisions.push_back({doubles.clock.frame, d}); };
  }

  int Frame() const { return doubles.clock.frame; }
  void StepUntilState(State state) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after a
    // timed-out wait still run.
    ASSERT_GT(StepFramesUntil([&] { return Referee().GetGameState() == state; }, kFrameLimit), 0)
        << "never reached state " << static_cast<int>(state);
  }
  // Slot 1 by default, while PlayRally serves with slot 0, so the player who ends a rally there is
  // not the server.
  FakeChara* Player(int team, int slot = 1) { return &doubles.team.players[team][slot]; }

  // Serves, lets the rally run a little, and makes `winner` win it by the given decision.
  // A second report follows at once, as a ball bouncing on after its landing would give.
  int PlayRally(Kind kind, int winner) {
    StepUntilState(State::SERVE);
    int server = Referee().GetSetPlayTeamNo();
    doubles.ball.lastHit = &doubles.team.players[server][0];
    doubles.ball.lastControl = doubles.ball.lastHit;
    // Puts the referee in play directly; the rally exists only as the fields of the ball double
    // and the reports made below.
    Referee().ChangeStateInPlay(0.0f);
    StepFrames(20);
    int loser = 1 - winner;
    switch (kind) {
      case Kind::IN_COURT:
        doubles.ball.lastHit = Player(winner);
        // InCourt takes the side whose half the ball came down in. With the winner as last hitter
        // and the loser's half as landing place, the point is the winner's.
        Referee().InCourt(loser);
        break;
      case Kind::OUT_COURT:
        // OutCourt takes no side: the point goes against the team of the last hitter, so that has
        // to be a player of the loser.
        doubles.ball.lastHit = Player(loser);
        Referee().OutCourt();
        break;
      case Kind::RULE_VIOLATION:
        Referee().RuleViolation(MainGameManager::RuleViolationType::FOUR_HITS, loser);
        break;
      case Kind::SERVE_MISS:
        // The last hitter is still the server set above, so the point goes to the receiving side
        // whatever `winner` says. Callers must ask for this kind only when the receivers are to
        // win.
        Referee().ServeMiss();
        break;
    }
    int decided = Frame();
    // Both extra reports arrive in the frame of the decision and must change nothing. If this one
    // counted after an IN_COURT win, it would be a ball in the hitter's own half and give the
    // other side a point.
    Referee().InCourt(winner);
    Referee().OutCourt();
    return decided;
  }

  // Plays one rally and checks what the Part says of its decision: counted once, the winner
  // gets the point and the next serve, the score shows after the decision's delay, and only
  // an out ball shows the out banner. Returns the frame the score was shown.
  int CheckRally(Kind kind, int winner) {
    std::size_t before = decisions.size();
    int points = Referee().GetNowSetScore(winner);
    int decided = PlayRally(kind, winner);
    EXPECT_EQ(decisions.size(), before + 1) << "a rally counted " << decisions.size() - before << " times";
    EXPECT_EQ(decisions.back().decision.winnerTeamNo, winner);
    EXPECT_EQ(Referee().GetNowSetScore(winner), points + 1);
    EXPECT_EQ(Referee().GetSetPlayTeamNo(), winner) << "the rally's winner serves next";
    const auto* out = doubles.banners.Last("OutEffect");
    // Last may return the banner of an earlier rally, or null, so only one shown in the very frame
    // of the decision counts as belonging to this rally.
    EXPECT_EQ(out && out->frame == decided, kind == Kind::OUT_COURT);
    std::string shown = "Score " + std::to_string(winner) + " " + std::to_string(points + 1);
    EXPECT_GT(StepFramesUntil([&] { return FindCall(doubles.display.calls, shown, decided) != nullptr; }, 400), 0);
    const MatchCall* score = FindCall(doubles.display.calls, shown, decided);
    // ASSERT needs a void function and this one returns a frame, so a missing score is caught by
    // hand after the EXPECT has reported it.
    if (!score) return Frame();
    // Out balls and rule violations hold the score back for 2.2 s, landings in court and missed
    // serves for 1.0 s.
    bool longDelay = kind == Kind::OUT_COURT || kind == Kind::RULE_VIOLATION;
    ExpectApart(decided, score->frame, longDelay ? 2.2 : 1.0, "decision to score");
    return score->frame;
  }

  // The set change after the last point of a set: the set-end banner, the walk to the
  // benches, the court reversal and the return, the camera turn once the server has stopped,
  // and the first serve of the new set by the other side than the set before.
  void CheckSetChange(int scoreFrame, int newSet, int firstServer) {
    StepUntilState(State::SET_INTERVAL);
    const auto* banner = doubles.banners.Last("EndSetEffect");
    ASSERT_NE(banner, nullptr);
    // Set numbers count from 0. After the first set newSet is 1, the banner still carries 0 for
    // the set just finished, and the referee already reports 1.
    EXPECT_EQ(banner->setNo, newSet - 1);
    ExpectApart(scoreFrame, banner->frame, 1.65, "score production to the set-end banner", 2.0);
    EXPECT_EQ(Referee().SetNo(), newSet);
    auto& team = doubles.team;
    std::string bench = "ReturnCharaBench " + std::to_string(newSet);
    // From here on each search starts at the frame of an event found before it, so the checks
    // prove the order of the steps as well as their spacing.
    ASSERT_GT(StepFramesUntil([&] { return team.First(bench, banner->frame) != nullptr; }, 400), 0);
    ExpectApart(banner->frame, team.First(bench, banner->frame)->frame, 1.5, "banner to the benches");
    ASSERT_GT(StepFramesUntil([&] { return team.First("ReturnCharaFromBench", banner->frame) != nullptr; }, 400), 0);
    int back = team.First("ReturnCharaFromBench", banner->frame)->frame;
    ExpectApart(banner->frame, back, 4.5, "banner to the reversal", 3.0);
    EXPECT_NE(team.First("ResetRotation 0", back), nullptr);
    EXPECT_NE(team.First("ResetRotation 1", back), nullptr);
    // The field counts as reversed only between the return from the benches and the end of the
    // camera turn; the check after the first serve expects the flag cleared again.
    EXPECT_TRUE(Field().isReverseField);
    ASSERT_GT(StepFramesUntil([&] { return FindCall(doubles.display.calls, "Fade", back) != nullptr; }, 800), 0);
    int turn = FindCall(doubles.display.calls, "Fade", back)->frame;
    // The 3.5 s run from the moment the server has arrived, so the walking time of the team double
    // is added to the frame of the return.
    ExpectApart(back + team.benchWalkFrames, turn, 3.5, "server stopped to the camera turn");
    EXPECT_TRUE(Field().IsCameraReverseAnimation());
    std::string setShown = "SetSetNo " + std::to_string(newSet);
    ASSERT_GT(StepFramesUntil([&] { return FindCall(doubles.display.calls, setShown, turn) != nullptr; }, 400), 0);
    int serve = FindCall(doubles.display.calls, setShown, turn)->frame;
    ExpectApart(turn, serve, 2.0, "camera turn to the first serve");
    EXPECT_FALSE(Field().isReverseField);
    EXPECT_NE(team.First("SettingServe " + std::to_string(firstServer), serve), nullptr);
    EXPECT_EQ(Referee().GetSetPlayTeamNo(), firstServer);
  }

  // The match end: the end banner after the last point's production, the result screen 4.7 s
  // later and once, and nothing more of the referee.
  void CheckMatchEnd(int scoreFrame) {
    StepUntilState(State::GAME_END);
    const auto* banner = doubles.banners.Last("EndGameEffect");
    ASSERT_NE(banner, nullptr);
    ExpectApart(scoreFrame, banner->frame, 1.65, "score production to the end banner", 2.0);
    ASSERT_GT(StepFramesUntil([&] { return screen->GetResultManager() != nullptr; }, 400), 0);
    // The result screen leaves no recorded call, but stepping stops as soon as it exists, so the
    // current frame is its frame.
    ExpectApart(banner->frame, Frame(), 4.7, "end banner to the result", 2.0);
    // Counted once the result is up; 300 more frames must add no team call and no second result
    // screen.
    std::size_t calls = doubles.team.calls.size();
    StepFrames(300);
    EXPECT_EQ(engine_.templates().InstantiateCount(Scene_MainGame::RESULT_MANAGER), 1);
    EXPECT_EQ(Referee().GetStateName(), "Null");
    EXPECT_EQ(doubles.team.calls.size(), calls);
  }

  MatchDoubles doubles;
  Scene_MainGame* screen = nullptr;
  std::vector<Recorded> decisions;
};

TEST_F(MainGameManagerTest, AWholeScriptedMatchKeepsThePartsTimeline) {
  StartWith(1, 0);  // three sets of five points
  const std::vector<std::vector<int>> rallies = {
      {0, 1, 0, 0, 0, 0},  // team 0 takes set 1, 5 to 1
      {1, 1, 0, 1, 1, 1},  // team 1 takes set 2
      {0, 0, 1, 0, 0, 0},  // team 0 takes the deciding set, played to the full target
  };
  int rally = 0;
  for (std::size_t set = 0; set < rallies.size(); ++set) {
    for (std::size_t point = 0; point < rallies[set].size(); ++point, ++rally) {
      int winner = rallies[set][point];
      // The rally number runs on across the sets, so the kinds keep cycling: rallies 0, 4 and 8
      // ask for the same one.
      Kind kind = static_cast<Kind>(rally % 4);
      StepUntilState(State::SERVE);
      // A missed serve cannot win the point for the serving side, so when the script wants the
      // server to win, the rally ends with a ball in court instead.
      if (kind == Kind::SERVE_MISS && Referee().GetSetPlayTeamNo() == winner) kind = Kind::IN_COURT;
      int scoreFrame = CheckRally(kind, winner);
      bool setOver = point + 1 == rallies[set].size();
      if (!setOver) {
        StepUntilState(State::SERVE_STANDBY);
        ExpectApart(scoreFrame, Frame(), 1.65, "score production to the next serve");
      } else if (set + 1 < rallies.size()) {
        // Team 0 opens the first set, so team 1 opens the second and team 0 the third. This
        // overrides the rule that the winner serves next: team 0 takes the last point of set 1,
        // yet team 1 serves.
        CheckSetChange(scoreFrame, static_cast<int>(set) + 1, set % 2 == 0 ? 1 : 0);
      } else {
        CheckMatchEnd(scoreFrame);
      }
    }
  }
  EXPECT_EQ(Referee().GetGetSetNum(0), 2);
  EXPECT_EQ(Referee().GetGetSetNum(1), 1);
  EXPECT_EQ(Referee().GetResultData(), 0);
  EXPECT_EQ(static_cast<int>(decisions.size()), rally);
}

TEST_F(MainGameManagerTest, EachDecisionNamesItsWinnerAndWhoIsCredited) {
  StartWith(2, 2);  // a long match, so that no rally ends it
  struct Case {
    const char* what;
    Kind kind;
    int hitterTeam, controllerTeam, side;  // side: where it landed, or who faulted
    int winner;
    bool creditHitter, creditController;
  };
  // Credit goes to a player of the winning side: the hitter when the ball lands in the far half,
  // otherwise the last controller if that player is on the winning side. Faults and missed serves
  // credit nobody, even in the out-of-bounds case, where the controller belongs to the winners. A
  // side of -1 marks kinds that take none.
  const std::vector<Case> cases = {
      {"lands in the hitter's own half", Kind::IN_COURT, 0, 1, 0, 1, false, true},
      {"lands in own half, last played by own side", Kind::IN_COURT, 0, 0, 0, 1, false, false},
      {"lands in the far half", Kind::IN_COURT, 0, 1, 1, 0, true, false},
      {"team 1 lands it in team 0's half", Kind::IN_COURT, 1, 0, 0, 1, true, false},
      {"out, touched last by the other side", Kind::OUT_COURT, 1, 0, -1, 0, false, true},
      {"out off the hitter's side", Kind::OUT_COURT, 0, 0, -1, 1, false, false},
      {"four hits by team 0", Kind::RULE_VIOLATION, 0, 0, 0, 1, false, false},
      {"out of bounds by team 1", Kind::RULE_VIOLATION, 1, 0, 1, 0, false, false},
      {"team 1's serve touched its own side", Kind::SERVE_MISS, 1, 1, -1, 0, false, false},
  };
  for (const Case& c : cases) {
    StepUntilState(State::SERVE);
    // Different slots keep hitter and controller two players even when both are of one team, so
    // their credits can be measured apart.
    FakeChara* hitter = Player(c.hitterTeam, 2);
    FakeChara* controller = Player(c.controllerTeam, 3);
    doubles.ball.lastHit = hitter;
    doubles.ball.lastControl = controller;
    Referee().ChangeStateInPlay(0.0f);
    // The same players come back in several cases and their points add up, so each case compares
    // the difference and not the total.
    int hitterPoints = Referee().GetPointHistory().CharaGetPoint(hitter);
    int controllerPoints = Referee().GetPointHistory().CharaGetPoint(controller);
    std::size_t before = decisions.size();
    switch (c.kind) {
      case Kind::IN_COURT: Referee().InCourt(c.side); break;
      case Kind::OUT_COURT: Referee().OutCourt(); break;
      case Kind::RULE_VIOLATION:
        Referee().RuleViolation(c.hitterTeam == 0 ? MainGameManager::RuleViolationType::FOUR_HITS
                                                   : MainGameManager::RuleViolationType::OUT_OF_BOUNDS,
                                c.side);
        break;
      // Team 0 won the case before and serves here, yet the last hitter is of team 1 and team 0 is
      // expected to win: the hitter decides who missed, not the serving side.
      case Kind::SERVE_MISS: Referee().ServeMiss(); break;
    }
    ASSERT_EQ(decisions.size(), before + 1) << c.what;
    EXPECT_EQ(decisions.back().decision.winnerTeamNo, c.winner) << c.what;
    EXPECT_EQ(Referee().GetPointHistory().CharaGetPoint(hitter) - hitterPoints, c.creditHitter ? 1 : 0) << c.what;
    if (controller != hitter) {
      EXPECT_EQ(Referee().GetPointHistory().CharaGetPoint(controller) - controllerPoints, c.creditController ? 1 : 0)
          << c.what;
    }
    if (c.kind == Kind::RULE_VIOLATION) {
      const auto* banner = doubles.banners.shown.back().name == "FourHitsEffect" ? doubles.banners.Last("FourHitsEffect")
                                                                                : doubles.banners.Last("OutOfBoundsEffect");
      ASSERT_NE(banner, nullptr);
      EXPECT_EQ(banner->faceTeamNo, c.hitterTeam) << "faces the side that last hit";
    }
    StepUntilState(State::SERVE_STANDBY);
  }
}

TEST_F(MainGameManagerTest, DecisionsOutsideTheRallyAreIgnored) {
  StartWith(0, 0);
  StepUntilState(State::SERVE);
  // With this hitter the first report would be a valid point for team 0, so the state alone is
  // what keeps it from counting.
  doubles.ball.lastHit = Player(0);
  Referee().InCourt(1);
  Referee().OutCourt();
  Referee().RuleViolation(MainGameManager::RuleViolationType::FOUR_HITS, 0);
  Referee().ServeMiss();
  EXPECT_TRUE(decisions.empty());
  EXPECT_EQ(Referee().GetNowSetScore(), (std::array<int, 2>{0, 0}));
}

TEST_F(MainGameManagerTest, ServeSetUpBringsLiberosInAndRotatesOnASideOut) {
  StartWith(1, 1);
  StepUntilState(State::SERVE);
  auto& team = doubles.team;
  // The first serve: both liberos come in, nobody rotates.
  EXPECT_EQ(team.Count("ChangeLibero 0"), 1);
  EXPECT_EQ(team.Count("ChangeLibero 1"), 1);
  // Counts run from the start of the match, so the later checks compare totals: a total that stays
  // the same means that nothing happened at that serve.
  EXPECT_EQ(team.Count("TeamRotation 0") + team.Count("TeamRotation 1"), 0);
  PlayRally(Kind::IN_COURT, 0);  // the server keeps the serve
  StepUntilState(State::SERVE);
  EXPECT_EQ(team.Count("TeamRotation 0") + team.Count("TeamRotation 1"), 0);
  PlayRally(Kind::IN_COURT, 1);  // side out
  StepUntilState(State::SERVE);
  EXPECT_EQ(team.Count("TeamRotation 1"), 1);
  EXPECT_EQ(team.Count("TeamRotation 0"), 0);
  EXPECT_EQ(team.Count("ChangeLibero 1"), 1) << "a side that has just rotated serves without its libero";
  PlayRally(Kind::IN_COURT, 0);  // side out again
  StepUntilState(State::SERVE);
  EXPECT_EQ(team.Count("TeamRotation 0"), 1);
  EXPECT_EQ(team.Count("ChangeLibero 1"), 2) << "the receiving side takes its libero back";
}

TEST_F(MainGameManagerTest, SetAndMatchPointBannersComeAtEveryServeWhileTheyHold) {
  StartWith(0, 0);  // one set of five: every set point is a match point
  for (int i = 0; i < 4; ++i) PlayRally(Kind::IN_COURT, 1);
  StepUntilState(State::SERVE);
  // Asserted, because the next line reads through the pointer that Last returns.
  ASSERT_EQ(doubles.banners.Count("MatchPointEffect"), 1);
  EXPECT_EQ(doubles.banners.Last("MatchPointEffect")->faceTeamNo, 1);
  EXPECT_EQ(doubles.banners.Count("SetPointEffect"), 0) << "match point replaces set point";
  // One banner comes per serve: the first at 0 - 4, then one each at 1 - 4, 2 - 4, 3 - 4 and 4 -
  // 4, which makes five.
  for (int i = 0; i < 4; ++i) PlayRally(Kind::IN_COURT, 0);
  StepUntilState(State::SERVE);
  // 4 - 4: the serving side (team 0) is named first.
  EXPECT_EQ(doubles.banners.Count("MatchPointEffect"), 5);
  EXPECT_EQ(doubles.banners.Last("MatchPointEffect")->faceTeamNo, 0);
  EXPECT_EQ(doubles.banners.Last("KickOffEffect")->faceTeamNo, 0) << "the kick-off faces the first server";
}

TEST_F(MainGameManagerTest, TheMatchEndWaitsWhileTheLastOutBannerIsOnDisplay) {
  StartWith(0, 0);
  for (int i = 0; i < 4; ++i) PlayRally(Kind::IN_COURT, 0);
  PlayRally(Kind::OUT_COURT, 0);
  // PlayRally returns in the frame of the decision without stepping on, so the hold is in force
  // before the referee runs again.
  doubles.banners.holdOutView = true;
  StepUntilState(State::GAME_END_WAIT);
  // Time alone must not end the wait: three seconds on, the state is unchanged and the end banner
  // has not come until the hold is released.
  StepSeconds(3.0);
  EXPECT_EQ(Referee().GetGameState(), State::GAME_END_WAIT);
  EXPECT_EQ(doubles.banners.Count("EndGameEffect"), 0);
  doubles.banners.holdOutView = false;
  StepUntilState(State::GAME_END);
  EXPECT_EQ(doubles.banners.Count("EndGameEffect"), 1);
  EXPECT_EQ(Referee().GetResultData(), 0);
}

// ---- Tutorial ----

class FakeTutorial : public MatchTutorialReport {
 public:
  // All four questions are answered from the one field `wait`, so at most one is true at a time,
  // and -1 makes them all false.
  bool IsWaitServe() const override { return wait == 0; }
  bool IsWaitRecieveAndToss() const override { return wait == 1; }
  bool IsWaitSpike() const override { return wait == 2; }
  bool IsWaitBlock() const override { return wait == 3; }
  void CallNextTutorial(int) override { calls.push_back("next"); }
  void CheckActionReset(int) override { calls.push_back("reset"); }

  int wait = -1;
  std::vector<std::string> calls;
};

TEST_F(MainGameManagerTest, TheTutorialReportsInsteadOfScoring) {
  FakeTutorial tutorial;
  // Used in place of StartWith because the context must also carry the tutorial when the match is
  // built. The hook refers to the local object, so it is good only within this test.
  Scene_MainGame::contextHook = [&](MatchContext& context) {
    doubles.Install(context);
    context.tutorial = &tutorial;
  };
  StartMatch();
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TUTORIAL);
  Referee().TutorialInit();
  EXPECT_EQ(Referee().GetGameState(), State::NONE);
  EXPECT_EQ(Referee().GetStateName(), "Null");
  EXPECT_EQ(Referee().SelectPointNum(), 5);
  // Taken as a baseline, so that line-up changes made before the tutorial's serve do not disturb
  // the check.
  int libero = doubles.team.Count("ChangeLibero 0");
  Referee().TutorialStartServe(0);
  StepUntilState(State::SERVE);
  EXPECT_EQ(doubles.banners.Count("KickOffEffect"), 0) << "the tutorial's serve comes with no kick-off";
  EXPECT_EQ(doubles.team.Count("ChangeLibero 0"), libero) << "no line-up changes in the tutorial";
  struct Case {
    int wait, landedOn;
    std::vector<std::string> calls;
  };
  // The last hitter is of team 0, so landing on 1 is the far half. That completes a serve or a
  // spike, but while a receive or a block is awaited the same landing resets the step. A serve
  // into the own half resets too, and with nothing awaited no call is made.
  const std::vector<Case> cases = {
      {0, 1, {"next"}}, {0, 0, {"reset"}}, {1, 1, {"reset"}}, {2, 1, {"next"}}, {3, 1, {"reset"}}, {-1, 1, {}},
  };
  for (const Case& c : cases) {
    tutorial.wait = c.wait;
    tutorial.calls.clear();
    Referee().TutorialGameActive(true, State::IN_PLAY);
    doubles.ball.lastHit = Player(0);
    Referee().InCourt(c.landedOn);
    EXPECT_EQ(tutorial.calls, c.calls) << "waiting " << c.wait << ", landed on " << c.landedOn;
  }
  tutorial.calls.clear();
  // Unlike in a scored match, reports made in the SERVE state still get through. The last case
  // left `wait` at -1, so the first two resets come with no step awaited; the out ball then resets
  // an awaited spike, which a landing in court would have completed.
  Referee().TutorialGameActive(false, State::SERVE);
  Referee().RuleViolation(MainGameManager::RuleViolationType::FOUR_HITS, 0);
  Referee().ServeMiss();
  tutorial.wait = 2;
  Referee().OutCourt();
  EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"reset", "reset", "reset"})) << "whatever the state";
  EXPECT_TRUE(Referee().IsStopChara());
  EXPECT_TRUE(decisions.empty());
  EXPECT_EQ(Referee().GetNowSetScore(), (std::array<int, 2>{0, 0}));
}

}  // namespace
