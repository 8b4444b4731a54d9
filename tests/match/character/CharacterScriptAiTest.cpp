#include <gtest/gtest.h>

#include <string>

#include "match/character/CharacterScript.h"
#include "match/team/MainCharacterManager.h"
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

}  // namespace
