/*
 * Steps the run cycle frame by frame and checks its phase, footsteps and leg swing. Movement above
 * the threshold advances the phase, with a footstep each half cycle; smaller movement eases it to
 * the nearest rest phase and then sets isChangeAnimationNeutral. The rest phases are 0, 0.5 and 1,
 * where the swing angle is zero.
 */
#include "match/character/CharaRunCycle.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

constexpr float kStep = 0.02f;

TEST(CharaRunCycleTest, RunningGivesAFootstepEveryHalfCycle) {
  CharaRunCycle cycle;
  // 0.1 a frame at rate 20 and 0.02 s: the phase grows by 0.04, half a cycle is 12.5 frames.
  std::vector<int> footsteps;
  for (int i = 0; i < 100; ++i) {
    if (cycle.Step(0.1f, kStep)) footsteps.push_back(i);
    EXPECT_LT(cycle.runAnimationTime, 1.0f);
  }
  // 100 frames at 12.5 each hold eight half cycles.
  ASSERT_GE(footsteps.size(), 8u);
  EXPECT_EQ(footsteps.front(), 0);  // the first step falls at once
  for (std::size_t i = 1; i < footsteps.size(); ++i) EXPECT_NEAR(footsteps[i] - footsteps[i - 1], 12.5, 1.0);
  EXPECT_FALSE(cycle.isChangeAnimationNeutral);
}

TEST(CharaRunCycleTest, SmallMovementsCountAsStanding) {
  CharaRunCycle cycle;
  cycle.runAnimationTime = 0.1f;
  // The threshold itself still counts as standing.
  EXPECT_FALSE(cycle.Step(CharaRunCycle::MOVE_THRESHOLD, kStep));
  EXPECT_LT(cycle.runAnimationTime, 0.1f);  // easing to rest, not running
}

struct RestCase {
  float from;
  float rest;
  int frames;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << "from " << c.from; }

class CharaRunCycleRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(CharaRunCycleRestTest, StandingEasesToTheNearestRestPhaseAndStaysThere) {
  CharaRunCycle cycle;
  cycle.runAnimationTime = GetParam().from;
  int frames = 0;
  // The limit of 100 ends the loop if the neutral flag never comes.
  while (!cycle.isChangeAnimationNeutral && frames < 100) {
    cycle.Step(0.0f, kStep);
    ++frames;
  }
  EXPECT_FLOAT_EQ(cycle.runAnimationTime, GetParam().rest);
  EXPECT_NEAR(frames, GetParam().frames, 1);
  EXPECT_NEAR(cycle.SwingAngle(), 0.0f, 1e-4f);
  cycle.Step(0.0f, kStep);
  EXPECT_FLOAT_EQ(cycle.runAnimationTime, GetParam().rest);
}

// Easing covers 0.02 a frame, so 0.3 to 0.5 takes 10 frames. 0.25 lies midway between two rest
// phases and goes down to 0, and 0.8 ends at 1.0 without wrapping to 0.
INSTANTIATE_TEST_SUITE_P(Table, CharaRunCycleRestTest,
                         ::testing::Values(RestCase{0.2f, 0.0f, 10}, RestCase{0.25f, 0.0f, 13},
                                           RestCase{0.3f, 0.5f, 10}, RestCase{0.6f, 0.5f, 5},
                                           RestCase{0.8f, 1.0f, 10}, RestCase{0.0f, 0.0f, 1}));

TEST(CharaRunCycleTest, LegsSwingThirtyDegreesEachWay) {
  CharaRunCycle cycle;
  cycle.runAnimationTime = 0.25f;
  EXPECT_NEAR(cycle.SwingAngle(), 30.0f, 1e-4f);
  cycle.runAnimationTime = 0.75f;
  EXPECT_NEAR(cycle.SwingAngle(), -30.0f, 1e-4f);
}

}  // namespace
