#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using State = CharaActionState;
using GameState = MainGameManager::GameState;
using Decision = MainGameManager::Decision;

// The match screen as the program builds it, team 0 played by a scripted human through the
// engine's finger input (the right half's button only: the assisted control runs the player in
// charge to the ball), team 1 a CPU side.
class MainCharacterManagerOperationTest : public MatchFixture {
 protected:
  struct Touch {
    const CharacterScript* hitter;
    State stateAfter;
  };

  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  BallManager& Ball() { return *BallManager::Instance(); }

  // A press on the button held for `holdSteps` match steps, then lifted.
  void Tap(int holdSteps = 1) {
    input_->FingerDown(0, {560.0f, 300.0f});
    StepMatchFrames(holdSteps);
    input_->FingerUp(0, {560.0f, 300.0f});
  }

  // The human's button: a pass or a toss as the ball comes down on the player in charge, a
  // spike jump a little earlier on the third touch.
  void PressWhenTheBallComes() {
    CharacterScript* chara = Team().controlChara[0];
    if (!Referee().CheckGameState(GameState::IN_PLAY) || Team().BallControllTeam() != 0 || !chara ||
        !chara->CheckActionState(State::STANDARD) || Ball().GetVelocity().y >= 0.0f)
      return;
    engine::Vector3 b = Ball().GetBallPos(), p = chara->transform().position();
    bool third = Team().BallTouchCnt() >= MainCharacterManager::BALL_TOUCH_LIMIT - 1;
    if (std::hypot(b.x - p.x, b.z - p.z) < (third ? 1.2f : 1.0f) && b.y - p.y < (third ? 4.0f : 2.5f)) Tap();
  }

  // Steps until a rally decision, noting every player who played the ball and its state after
  // (the server holds the ball, so its serve is not a change).
  bool PlayRally(std::vector<Decision>& decisions, std::vector<Touch>& touches, int limit = 1500) {
    const MatchChara* last = Ball().LastHitChara();
    for (int f = 0; f < limit && decisions.empty(); ++f) {
      PressWhenTheBallComes();
      StepMatchFrames(1);
      if (Ball().LastHitChara() != last && Ball().LastHitChara()) {
        last = Ball().LastHitChara();
        auto* hitter = dynamic_cast<const CharacterScript*>(last);
        touches.push_back({hitter, hitter ? hitter->GetActionState() : State::STANDARD});
      }
    }
    return !decisions.empty();
  }
};

TEST_F(MainCharacterManagerOperationTest, AScriptedHumanReceivesTossesAndSpikesAPointThenServesAnAce) {
  GameSaveData::SetFirstPlayerFirstAttack(false);
  StartMatchToServe();
  std::vector<Decision> decisions;
  Referee().onDecision = [&](const Decision& d) { decisions.push_back(d); };
  engine::Log::Capture log;

  std::vector<Touch> touches;
  ASSERT_TRUE(PlayRally(decisions, touches));
  EXPECT_EQ(decisions[0].kind, Decision::Kind::IN_COURT);
  EXPECT_EQ(decisions[0].winnerTeamNo, 0);
  ASSERT_EQ(touches.size(), 3u) << "after the CPU's serve, three touches of team 0";
  for (const Touch& t : touches) EXPECT_EQ(t.hitter->TeamNo(), 0);
  EXPECT_TRUE(touches[0].hitter->IsLibero()) << "the libero at the back receives the serve";
  EXPECT_EQ(touches[0].stateAfter, State::FREEZE) << "a pass freezes its passer";
  EXPECT_EQ(touches[1].stateAfter, State::FREEZE);
  EXPECT_EQ(touches[2].stateAfter, State::SPIKE_AFTER) << "the third touch is a spike";
  EXPECT_FALSE(touches[2].hitter->IsBackZone()) << "set to the front zone";
  EXPECT_TRUE(log.Contains("スパイク"));

  // The side-out gives team 0 the serve: a short press is a standing serve over the net.
  touches.clear();
  decisions.clear();
  ASSERT_GT(StepFramesUntil(
                [&] {
                  const CharacterScript* server = Team().controlChara[0];
                  return Referee().CheckGameState(GameState::SERVE) && server && server->IsServeWait();
                },
                900),
            0);
  const CharacterScript* server = Team().controlChara[0];
  // The CPU side now plays its rallies: held where it stands, it stays passive for this serve.
  for (int slot = 0; slot < 6; ++slot) Team().GetChara(1, slot)->ChangeFreezeState(30.0f);
  Tap(5);
  StepMatchFrames(2);
  EXPECT_TRUE(server->CheckActionState(State::STAND_SERVE)) << "a press of a tenth of a second";
  ASSERT_TRUE(PlayRally(decisions, touches));
  // A held player may be struck where it stands, but nobody of the passive side plays the serve.
  for (const Touch& t : touches) {
    EXPECT_EQ(t.hitter->TeamNo(), 1);
    EXPECT_EQ(t.stateAfter, State::FREEZE) << "nobody of the passive side played the serve";
  }
  EXPECT_EQ(decisions[0].kind, Decision::Kind::IN_COURT);
  EXPECT_EQ(decisions[0].winnerTeamNo, 0);
  EXPECT_EQ(Referee().GetScore(0, 0), 2);
}

// The hold time is the gauge: past a quarter the serve is a jump serve. While it flies, the
// serving side's taps do nothing: a serve cannot be blocked.
TEST_F(MainCharacterManagerOperationTest, ALongPressJumpServesAndTheServingSideCannotBlockItsOwnServe) {
  StartMatchToServe();
  CharacterScript* server = Team().controlChara[0];
  ASSERT_TRUE(server && server->IsServeWait());
  Tap(40);
  StepMatchFrames(2);
  EXPECT_TRUE(server->CheckActionState(State::JUMP_SERVE)) << "a press of 0.8 s";
  ASSERT_GT(StepFramesUntil([&] { return Referee().CheckGameState(GameState::IN_PLAY); }, 300), 0);
  CharacterScript* blocker = Team().controlChara[0];
  ASSERT_NE(blocker, nullptr);
  Tap();
  StepMatchFrames(2);
  EXPECT_TRUE(Ball().GetBall()->isServeBall);
  EXPECT_FALSE(blocker->CheckActionState(State::JUMP)) << "no block jump against its own serve";
}

TEST_F(MainCharacterManagerOperationTest, AServerWhoNeverPressesServesStandingWhenItsEightSecondsRunOut) {
  StartMatchToServe();
  CharacterScript* server = Team().controlChara[0];
  ASSERT_TRUE(server && server->IsServeWait());
  int steps = 0;
  while (server->IsServeWait() && steps < 600) {
    StepMatchFrames(1);
    ++steps;
  }
  EXPECT_TRUE(server->CheckActionState(State::STAND_SERVE));
  EXPECT_NEAR(steps * engine::Time::FixedDeltaTime(), 8.0f, 0.1f);
}

}  // namespace
