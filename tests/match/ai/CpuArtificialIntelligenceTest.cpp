/*
 * Checks how each team gets its CPU percentages and what the draws make of them. Init reads the
 * game mode, the human sides and the chosen strength and tactic from globals, gives each team its
 * own copy of a strength row and shifts that copy by the tactic. The draws then compare random
 * integers from 0 to 99 with those percentages to decide delays, misses and jump serves.
 * Everything Init reads must therefore be set first, and the fixture puts the globals back
 * afterwards.
 */
#include "match/ai/CpuArtificialIntelligence.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "match/team/MainCharacterManager.h"

namespace {

using AiStrength = GameDataParams::AiStrength;
using AiTacticsType = GameDataParams::AiTacticsType;
using Mode = GameSaveData::MainGameMode;

class CpuArtificialIntelligenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSaveData::ResetMemory();
    GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
    // The loops below draw unqueued numbers; a fixed seed makes them the same on each run.
    engine::Random::Seed(7);
    engine::Random::ClearQueued();
  }
  void TearDown() override {
    // isPlayer is static and outlives the test, so it goes back to a human team 0 against a CPU
    // team 1.
    MainCharacterManager::isPlayer = {true, false};
    GameSaveData::ResetMemory();
    engine::Random::ClearQueued();
  }
  // Each team's row as Init chooses it, with team 0 human or not.
  CpuArtificialIntelligence Chosen(bool humanTeam0, bool humanTeam1, AiStrength strength, AiTacticsType tactics) {
    // These assignments must come before Init, which reads them once to build both teams' values.
    MainCharacterManager::isPlayer = {humanTeam0, humanTeam1};
    GameSaveData::cpuStrength = strength;
    GameSaveData::cpuTacticsType = tactics;
    CpuArtificialIntelligence cpu;
    cpu.Init();
    return cpu;
  }
};

// The Part's examples of each tactic's shifts, with the floor at 0 and the cap at 90.
struct TacticsCase {
  AiStrength strength;
  AiTacticsType tactics;
  const char* what;
  // Picks the one value under test, so that a single loop can compare it in the shared row and in
  // each team's copy.
  int (*read)(const StrengthParams&);
  // The value in the unshifted row, then the value in a team's copy after the tactic.
  int before, after;
};

// The limits hold in both directions: a miss chance of 0 less 5 stays 0, while a diving chance of
// 100 comes down to 90 although the tactic raises it. Index 0 of the receive arrays is a ball from
// the opponents, 1 a pass and 2 a serve.
const TacticsCase kTacticsCases[] = {
    {AiStrength::VERY_STRONG, AiTacticsType::OFFENSIVE, "jump serve +5",
     [](const StrengthParams& p) { return p.serveData.jumpPer; }, 70, 75},
    {AiStrength::VERY_STRONG, AiTacticsType::OFFENSIVE, "attack miss floored at 0",
     [](const StrengthParams& p) { return p.attackData.missPer; }, 0, 0},
    {AiStrength::NOOB, AiTacticsType::OFFENSIVE, "attack over -5",
     [](const StrengthParams& p) { return p.attackData.overPer; }, 20, 15},
    {AiStrength::NOOB, AiTacticsType::OFFENSIVE, "attack delay -5",
     [](const StrengthParams& p) { return p.attackData.delayPer; }, 80, 75},
    {AiStrength::VERY_STRONG, AiTacticsType::TECHNIC, "diving capped at 90",
     [](const StrengthParams& p) { return p.recieveData.divingPer[0]; }, 100, 90},
    {AiStrength::STRONG, AiTacticsType::TECHNIC, "two attack +5",
     [](const StrengthParams& p) { return p.recieveData.twoAttackPer; }, 5, 10},
    {AiStrength::COMMON, AiTacticsType::TECHNIC, "block delay -5",
     [](const StrengthParams& p) { return p.blockData.delayPer; }, 80, 75},
    {AiStrength::COMMON, AiTacticsType::TECHNIC, "diving of a pass unchanged",
     [](const StrengthParams& p) { return p.recieveData.divingPer[1]; }, 50, 50},
    {AiStrength::VERY_STRONG, AiTacticsType::BALANCE, "receive delay from the opponents -5",
     [](const StrengthParams& p) { return p.recieveData.delayPer[0]; }, 10, 5},
    {AiStrength::VERY_STRONG, AiTacticsType::BALANCE, "receive delay of a pass floored",
     [](const StrengthParams& p) { return p.recieveData.delayPer[1]; }, 0, 0},
    {AiStrength::STRONG, AiTacticsType::BALANCE, "block delay -5",
     [](const StrengthParams& p) { return p.blockData.delayPer; }, 50, 45},
    {AiStrength::STRONG, AiTacticsType::BALANCE, "attack delay -5",
     [](const StrengthParams& p) { return p.attackData.delayPer; }, 30, 25},
    {AiStrength::STRONG, AiTacticsType::PRUDENCE, "two attack -5",
     [](const StrengthParams& p) { return p.recieveData.twoAttackPer; }, 5, 0},
    {AiStrength::COMMON, AiTacticsType::PRUDENCE, "serve receive delay -5",
     [](const StrengthParams& p) { return p.recieveData.delayPer[2]; }, 5, 0},
    {AiStrength::COMMON, AiTacticsType::PRUDENCE, "attack miss -5",
     [](const StrengthParams& p) { return p.attackData.missPer; }, 25, 20},
    {AiStrength::COMMON, AiTacticsType::PRUDENCE, "jump serve unchanged",
     [](const StrengthParams& p) { return p.serveData.jumpPer; }, 20, 20},
};

TEST_F(CpuArtificialIntelligenceTest, EachTacticShiftsItsValuesWithinTheFloorAndCap) {
  for (const TacticsCase& c : kTacticsCases) {
    // With no human side in single mode, both teams get the chosen row and tactic, so one expected
    // value serves for both.
    CpuArtificialIntelligence cpu = Chosen(false, false, c.strength, c.tactics);
    // Read after Init has run: the shift must have gone into the teams' copies and left the row as
    // it was.
    EXPECT_EQ(c.read(cpu.strengthParamsList[static_cast<std::size_t>(c.strength)]), c.before) << c.what;
    for (int team = 0; team < 2; ++team) EXPECT_EQ(c.read(cpu.GetStrengthParams(team)), c.after) << c.what << " team " << team;
  }
}

TEST_F(CpuArtificialIntelligenceTest, ATeamsShiftNeverReachesTheOtherTeamOrTheRow) {
  CpuArtificialIntelligence cpu = Chosen(false, false, AiStrength::VERY_STRONG, AiTacticsType::OFFENSIVE);
  // Team 1 already carries the offensive shift. Setting it again has to start from the row, so its
  // jump serve returns from 75 to 70 instead of keeping the old shift.
  cpu.SettingTeamParam(1, AiStrength::VERY_STRONG, AiTacticsType::BALANCE);
  const auto& row = cpu.strengthParamsList[static_cast<std::size_t>(AiStrength::VERY_STRONG)].recieveData.delayPer;
  EXPECT_EQ(row, (std::array<int, 3>{10, 0, 0}));
  EXPECT_EQ(cpu.GetStrengthParams(0).recieveData.delayPer, (std::array<int, 3>{10, 0, 0}));
  EXPECT_EQ(cpu.GetStrengthParams(1).recieveData.delayPer, (std::array<int, 3>{5, 0, 0}));
  EXPECT_EQ(cpu.GetStrengthParams(0).serveData.jumpPer, 75);
  EXPECT_EQ(cpu.GetStrengthParams(1).serveData.jumpPer, 70);
}

// A human side gets the strongest row whatever was chosen, and a CPU side gets the chosen one. The
// tutorial is the exception: its CPU reports COMMON even when NOOB was chosen.
TEST_F(CpuArtificialIntelligenceTest, TheModeAndTheHumanSidesChooseEachTeamsRow) {
  struct Case {
    Mode mode;
    bool human0, human1;
    AiStrength chosen;
    AiStrength team0, team1;
  } cases[] = {
      {Mode::SINGLE, true, false, AiStrength::NOOB, AiStrength::VERY_STRONG, AiStrength::NOOB},
      {Mode::SINGLE, false, false, AiStrength::WEAK, AiStrength::WEAK, AiStrength::WEAK},
      {Mode::MULTI, true, true, AiStrength::NOOB, AiStrength::VERY_STRONG, AiStrength::VERY_STRONG},
      {Mode::TOURNAMENT, true, false, AiStrength::STRONG, AiStrength::VERY_STRONG, AiStrength::STRONG},
      {Mode::TUTORIAL, true, false, AiStrength::NOOB, AiStrength::VERY_STRONG, AiStrength::COMMON},
  };
  for (const Case& c : cases) {
    // Set before Chosen, because Init picks the rows by the mode.
    GameSaveData::SetSelectMainGameMode(c.mode);
    CpuArtificialIntelligence cpu = Chosen(c.human0, c.human1, c.chosen, AiTacticsType::OFFENSIVE);
    EXPECT_EQ(cpu.aiStrength[0], c.team0);
    EXPECT_EQ(cpu.aiStrength[1], c.team1);
    // OFFENSIVE was chosen in each case, so BALANCE here shows that a human side ignores the
    // chosen tactic.
    if (c.human1) {
      EXPECT_EQ(cpu.aiTacticsType[1], AiTacticsType::BALANCE);
    }
  }
}

TEST_F(CpuArtificialIntelligenceTest, TheTutorialRowAlwaysHesitatesBadlyOnlyOnABallFromTheOpponents) {
  GameSaveData::SetSelectMainGameMode(Mode::TUTORIAL);
  CpuArtificialIntelligence cpu = Chosen(true, false, AiStrength::NOOB, AiTacticsType::OFFENSIVE);
  // The tactics are not applied in the tutorial: the tutorial row's 100 stays.
  EXPECT_EQ(cpu.GetStrengthParams(1).recieveData.delayPer, (std::array<int, 3>{100, 0, 0}));
  // Repeated because one draw could come out right by luck. A roll from 0 to 99 passes every time
  // against 100 and never against 0, so each result must be constant.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FLOAT_EQ(cpu.DrawHandleBallDelay(1, false, true, false), 0.75f);
    EXPECT_FLOAT_EQ(cpu.DrawHandleBallDelay(1, false, false, false), 0.0f);
    EXPECT_FLOAT_EQ(cpu.DrawHandleBallDelay(1, false, true, true), 0.0f);
  }
}

TEST_F(CpuArtificialIntelligenceTest, ANoobNeverSpikesWithPowerNorJumpServes) {
  CpuArtificialIntelligence cpu = Chosen(true, false, AiStrength::NOOB, AiTacticsType::BALANCE);
  // One draw would prove little; with a chance of zero, none of 200 may succeed.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(cpu.GetSpikePower(1), 0.0f);
    EXPECT_FALSE(cpu.CheckJumpServe(1));
  }
}

// A successful miss draw takes the upper end of the attack and block delay ranges.
TEST_F(CpuArtificialIntelligenceTest, AMissDrawWaitsTheLongestDelay) {
  CpuArtificialIntelligence cpu = Chosen(false, false, AiStrength::STRONG, AiTacticsType::OFFENSIVE);
  // Draws in order: delay chance, miss chance (integers 0..99 compared with the percentage).
  engine::Random::QueueInt(0);
  engine::Random::QueueInt(0);
  // Both rolls of 0 pass, so the result is exactly the attack range's upper end, 0.3, with nothing
  // left to chance.
  EXPECT_FLOAT_EQ(cpu.DrawHandleBallDelay(1, true, false, false), 0.3f);
  engine::Random::QueueInt(0);
  engine::Random::QueueInt(0);
  EXPECT_FLOAT_EQ(cpu.DrawBlockDelay(1), 0.75f);
  // STRONG's row holds 50 for the block delay, so a roll of 99 fails and the block starts at once.
  engine::Random::QueueInt(99);
  EXPECT_FLOAT_EQ(cpu.DrawBlockDelay(1), 0.0f);
  // The delay succeeds, the miss fails: a drawn delay within the range.
  engine::Random::QueueInt(0);
  engine::Random::QueueInt(99);
  // The length of the delay is a further draw that is not queued, so only its range can be
  // checked.
  float drawn = cpu.DrawHandleBallDelay(1, false, true, false);
  EXPECT_GE(drawn, 0.2f);
  EXPECT_LE(drawn, 0.75f);
}

TEST_F(CpuArtificialIntelligenceTest, AimsAreUnitVectorsWithinTheirRanges) {
  CpuArtificialIntelligence cpu = Chosen(false, false, AiStrength::NOOB, AiTacticsType::BALANCE);
  for (int i = 0; i < 200; ++i) {
    // The least forward aim has x = 0.25 and z = 0.5: their length is about 0.56, which leaves z
    // at about 0.89 and still above the bound.
    engine::Vector3 serve = cpu.GetServeVec(0);
    EXPECT_NEAR(serve.Magnitude(), 1.0f, 1e-4f);
    // x in ±0.25, z in 0.5..0.75 before normalising: the aim stays well forward.
    EXPECT_GT(serve.z, 0.8f);
    engine::Vector3 block = cpu.GetBlockVec(0);
    // A block aims straight to one side or nowhere. The zero vector has no direction to normalise,
    // so it is accepted separately.
    EXPECT_TRUE(block.Magnitude() == 0.0f || std::abs(std::abs(block.x) - 1.0f) < 1e-5f);
    EXPECT_EQ(block.z, 0.0f);
  }
}

TEST_F(CpuArtificialIntelligenceTest, AStrengthOutsideTheRowsPlaysTheMiddleOne) {
  CpuArtificialIntelligence cpu;
  // 9 names no row and would index past the table; the fallback must give both the COMMON label
  // and its values, such as the jump serve of 20. Init is not needed, since SettingTeamParam fills
  // a team by itself.
  cpu.SettingTeamParam(1, static_cast<AiStrength>(9), AiTacticsType::BALANCE);
  EXPECT_EQ(cpu.aiStrength[1], AiStrength::COMMON);
  EXPECT_EQ(cpu.GetStrengthParams(1).serveData.jumpPer, 20);
}

}  // namespace
