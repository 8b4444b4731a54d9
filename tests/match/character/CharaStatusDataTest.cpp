#include "match/character/CharaStatusData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
  StatusType param;
  float charaHeight;
  CharaStatusData expected;
};

// Points as the team's status points plus an item's bonus reach the derivation; a team may put
// its whole budget of up to 40 into one value, and items add on top.
void PrintTo(const Case& c, std::ostream* os) {
  *os << "O" << c.param.offense << " D" << c.param.defense << " S" << c.param.speed << " J" << c.param.jump;
}

class CharaStatusDataTest : public ::testing::TestWithParam<Case> {};

TEST_P(CharaStatusDataTest, DerivesEveryValueFromItsOwnStatusPoints) {
  const Case& c = GetParam();
  CharaStatusData s = CharaParamColcData{}.Calc(c.param, c.charaHeight);
  const CharaStatusData& e = c.expected;
  EXPECT_FLOAT_EQ(s.moveSpeed, e.moveSpeed);
  EXPECT_NEAR(s.moveSpeedMax, e.moveSpeedMax, 1e-6f);
  EXPECT_NEAR(s.moveDelay, e.moveDelay, 1e-6f);
  EXPECT_NEAR(s.jumpServeShufflePer, e.jumpServeShufflePer, 1e-5f);
  EXPECT_NEAR(s.blockMissPer, e.blockMissPer, 1e-5f);
  EXPECT_NEAR(s.blockNicePer, e.blockNicePer, 1e-5f);
  EXPECT_NEAR(s.blockMissAddPer, e.blockMissAddPer, 1e-5f);
  EXPECT_NEAR(s.blockNiceReducePer, e.blockNiceReducePer, 1e-5f);
  EXPECT_NEAR(s.jumpHeight, e.jumpHeight, 1e-5f);
}

// {offense, defense, speed, jump}, height -> moveSpeed, moveSpeedMax, moveDelay, shuffle,
// blockMiss, blockNice, blockMissAdd, blockNiceReduce, jumpHeight.
INSTANTIATE_TEST_SUITE_P(
    Table, CharaStatusDataTest,
    ::testing::Values(
        // Nothing at all.
        Case{{0, 0, 0, 0}, 1.6f, {350, 0.2f, 0.2f, 20, 30, 10, 5, 5, 3.2f}},
        // DEFENSE 10: faster, quicker off the mark, better blocks.
        Case{{0, 10, 0, 0}, 1.6f, {400, 0.2f * 400 / 350, 0.1f, 20, 10, 30, 15, 15, 3.2f}},
        // SPEED points change nothing.
        Case{{0, 0, 40, 0}, 1.6f, {350, 0.2f, 0.2f, 20, 30, 10, 5, 5, 3.2f}},
        // OFFENSE only lowers the jump serve's wobble; JUMP only raises the ceiling.
        Case{{10, 0, 0, 0}, 1.6f, {350, 0.2f, 0.2f, 10, 30, 10, 5, 5, 3.2f}},
        Case{{0, 0, 0, 10}, 2.0f, {350, 0.2f, 0.2f, 20, 30, 10, 5, 5, 4.6f}},
        // The whole budget of 40 in DEFENSE plus an item's 3: the delay and the miss chance go
        // below zero (no delay, never a miss), as the formulas give them.
        Case{{0, 43, 0, 0}, 1.6f, {565, 0.2f * 565 / 350, -0.23f, 20, -56, 96, 48, 48, 3.2f}},
        // Odd points divide as reals: DEFENSE 5 is half a step.
        Case{{25, 5, 1, 7}, 1.0f, {375, 0.2f * 375 / 350, 0.15f, -5, 20, 20, 10, 10, 2.21f}}));

}  // namespace
