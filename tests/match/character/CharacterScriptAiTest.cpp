#include <gtest/gtest.h>

#include <string>

#include "../ball/BallDoubles.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchCpuAi.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using C = CharacterScript;

class CharacterScriptAiTest : public MatchFixture {
 protected:
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  CharacterScript& At(int teamNo, int slot) { return *Team().GetChara(teamNo, slot); }
};

TEST_F(CharacterScriptAiTest, TheListKeepsARunningBehaviourAndLocksSlowChangesForASecond) {
  StartMatchToServe();
  CharacterScript& c = At(1 - Referee().GetSetPlayTeamNo(), 2);
  c.SetAction(&C::AiMoveBlockPosition, true, true);
  c.aiActionTime = 0.5f;
  c.SetAction(&C::AiMoveBlockPosition);
  EXPECT_EQ(c.aiActionTime, 0.5f) << "the same behaviour, not forced: kept with its time";
  c.SetAction(&C::AiAttackMovePosition, false);
  EXPECT_TRUE(c.CheckAiAction(&C::AiMoveBlockPosition)) << "a slow change within the lock is refused";
  c.actionChangeInterval = 0.0f;
  c.SetAction(&C::AiAttackMovePosition, false);
  EXPECT_TRUE(c.CheckAiAction(&C::AiAttackMovePosition));
  c.SetNextAction(&C::AiAttackMovePosition);
  EXPECT_EQ(c.aiActionMethod.size(), 1u) << "appending the last entry again does nothing";
  c.SetNextAction(&C::AiJump);
  EXPECT_TRUE(c.CheckAiAction(&C::AiJump, 1));
  EXPECT_FALSE(c.CheckAiAction(&C::AiJump, 2));
  EXPECT_TRUE(c.FirstActionCall());
  EXPECT_FALSE(c.FirstActionCall());
}

// Outside the rally every court player in its standard state is sent to its formation place,
// anew every frame.
TEST_F(CharacterScriptAiTest, BeforeTheServeTheCpuSendsEveryStandingPlayerToItsFormationPlace) {
  StartMatchToServe();
  int server = Referee().GetSetPlayTeamNo();
  StepMatchFrames(10);
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < 6; ++s) {
      CharacterScript& c = At(t, s);
      if (t == server && s == 0) continue;
      EXPECT_TRUE(c.CheckAiAction(&C::AiMoveFormationPosition)) << t << "/" << s;
      EXPECT_LT(c.aiActionTime, 0.05f) << "set anew every frame";
    }
    EXPECT_FALSE(At(t, 6).CheckAiAction(&C::AiMoveFormationPosition)) << "the bench slot is left alone";
  }
  EXPECT_EQ(At(1 - server, 1).debugActionState, "AiMoveFormationPosition");
  // A frozen player is left without behaviour by the CPU, and says so.
  CharacterScript& frozen = At(1 - server, 2);
  frozen.ChangeFreezeState(1.0f);
  StepMatchFrames(1);
  EXPECT_EQ(frozen.debugActionState,
            "行動が設定されていません : チーム " + std::to_string(1 - server) + " : No." + std::to_string(frozen.CharaNo()));
}

// The side's player in charge as the team control double names it.
class InChargeTeamControl : public match_testing::FakeTeamControl {
 public:
  using FakeTeamControl::FakeTeamControl;
  MatchHitter* GetControlChara(int) const override { return inCharge; }
  MatchHitter* inCharge = nullptr;
};

// A CPU whose blocker jumps at once, with the gauge the test reads back.
class InstantBlockCpu : public MatchCpuAi {
 public:
  bool CheckJumpServe(int) override { return false; }
  engine::Vector3 GetServeVec(int) override { return {}; }
  float GetServePower(int) override { return 0.0f; }
  bool CheckBackAttackPer(int) override { return false; }
  engine::Vector3 GetSpikeVec(int) override { return {}; }
  engine::Vector3 GetBlockVec(int) override { return {}; }
  float GetBallSearchInterval(int) const override { return 0.0f; }
  bool CheckTwoAttackPer(int) const override { return false; }
  float DrawHandleBallDelay(int, bool, bool, bool) const override { return 0.0f; }
  bool CheckSpikeOverPer(int) const override { return false; }
  float GetSpikePower(int) const override { return 0.0f; }
  float GetTossPower(int) const override { return 0.0f; }
  float GetBlockPower(int) const override { return 0.7f; }
  float DrawBlockDelay(int) const override { return 0.0f; }
};

// A court player of the real match reaches the ball and its team only through its context:
// here a ball double that lands where the test says and a team control double whose player in
// charge stands at a spot of the test's choosing.
class CharacterScriptDoublesTest : public CharacterScriptAiTest {
 protected:
  CharacterScript& PlayerOnDoubles() {
    Scene_MainGame& screen = StartMatchToServe();
    context_ = screen.Context();
    context_.ball = &ball_;
    context_.team = &team_;
    context_.cpu = &cpu_;
    ball_.body = screen.ballManager->GetBall();
    CharacterScript& c = At(1 - Referee().GetSetPlayTeamNo(), 2);
    c.context = &context_;
    return c;
  }
  // Where the behaviour sends the player this frame.
  engine::Vector3 AttackMoveGoal(CharacterScript& c) {
    c.AiAttackMovePosition();
    return c.movePoslist.Goal();
  }

  match_testing::MatchClock clock_;
  match_testing::FakeBall ball_{clock_};
  InChargeTeamControl team_{clock_};
  InstantBlockCpu cpu_;
  MatchContext context_;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Off the landing point a player keeps its formation spot; on it, it steps aside, away from
// the point by two body widths; the player whose hit sent the ball takes the spot of the player
// in charge instead.
TEST_F(CharacterScriptDoublesTest, APlayerOnTheLandingPointStepsAsideOrTakesThePlaceOfThePlayerInCharge) {
  CharacterScript& c = PlayerOnDoubles();
  engine::Vector3 spot = c.GetFormationPos(true);
  float reach = 2.0f * c.GetCharaBodySize();
  ball_.drop = spot + engine::Vector3{3.0f * reach, 0.0f, 0.0f};
  ExpectNear(AttackMoveGoal(c), spot);

  ball_.drop = spot + engine::Vector3{0.5f * reach, 0.0f, 0.0f};
  ExpectNear(AttackMoveGoal(c), spot - engine::Vector3{reach, 0.0f, 0.0f});

  ball_testing::TestHitter inCharge(c.TeamNo(), spot);
  inCharge.formationPos = spot + engine::Vector3{0.0f, 0.0f, 2.0f};
  team_.inCharge = &inCharge;
  ball_.body->lastHitChara = &c;
  ExpectNear(AttackMoveGoal(c), inCharge.formationPos);
  ball_.body->lastHitChara = nullptr;
}

// A front-zone player waiting to block jumps when, and only when, the other side's player in
// charge goes up for its spike.
TEST_F(CharacterScriptDoublesTest, AWaitingBlockerJumpsOnlyWhenTheOtherSidesPlayerInChargeSpikes) {
  CharacterScript& c = PlayerOnDoubles();
  ASSERT_TRUE(c.CheckPositionState(CharaPositionState::FRONT_ZONE));
  ball_testing::TestHitter attacker(c.opponentTeamNo, {});
  team_.inCharge = &attacker;
  c.SetAction(&C::AiBlockStandby, true, true);
  for (CharaActionState state : {CharaActionState::STANDARD, CharaActionState::ATTACK}) {
    attacker.actionState = state;
    c.AiAction();
    EXPECT_TRUE(c.CheckActionState(CharaActionState::STANDARD)) << static_cast<int>(state);
  }
  attacker.actionState = CharaActionState::SPIKE;
  c.AiAction();
  EXPECT_TRUE(c.CheckActionState(CharaActionState::JUMP));
  EXPECT_FLOAT_EQ(c.gaugeValue, 0.7f) << "with the CPU's block power";
}

}  // namespace
