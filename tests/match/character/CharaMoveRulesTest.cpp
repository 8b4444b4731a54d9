/*
 * Feeds the movement rules plain values and compares what they return, with no engine or scene set
 * up. The rules limit velocity and serve movement, steer detours round a player in front, and
 * choose the pull that shifts a formation place. Formation cases start from a common rally input
 * and change at most one field, and a last sweep checks that ChooseFormationPull and
 * WeighsAttackComing agree on when the attack inputs count.
 */
#include "match/character/CharaMoveRules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace {

using engine::Vector3;
using Pull = CharaMoveRules::FormationPull;

TEST(CharaMoveRulesTest, SpeedTiersRaiseSlowDeflectionsToTwoSteps) {
  struct Case {
    float in, tier;
  };
  // Both tier edges are inclusive: 0.3 stays at 0.3, 0.3001 goes up to 0.6, and speeds above 0.6
  // pass unchanged.
  for (Case c : {Case{0.0f, 0.3f}, Case{0.2f, 0.3f}, Case{0.3f, 0.3f}, Case{0.3001f, 0.6f}, Case{0.5f, 0.6f},
                 Case{0.6f, 0.6f}, Case{0.61f, 0.61f}, Case{1.0f, 1.0f}, Case{3.0f, 3.0f}}) {
    EXPECT_FLOAT_EQ(CharaMoveRules::SpeedTier(c.in), c.tier) << c.in;
  }
}

TEST(CharaMoveRulesTest, SpeedCapShortensTheHorizontalPartAndKeepsTheFall) {
  Vector3 v = CharaMoveRules::CapSpeed({3.0f, -4.0f, 0.0f}, 1.0f);
  // The normalised velocity (0.6, -0.8, 0) times the cap across; y unchanged.
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, -4.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
  // Length about 0.14, under the cap, so it must come back exactly as it went in.
  Vector3 slow{0.1f, 0.0f, 0.1f};
  EXPECT_EQ(CharaMoveRules::CapSpeed(slow, 1.0f), slow);
}

struct ServeCase {
  int teamNo;
  // Depth is negative behind the end line for either team, while which sign of z means forward
  // depends on the team.
  float worldX, depth;
  Vector3 in, out;
};

// googletest finds PrintTo through the argument's namespace, so it must sit beside its struct;
// without it a failing case prints as raw bytes.
void PrintTo(const ServeCase& c, std::ostream* os) {
  *os << "team " << c.teamNo << " x " << c.worldX << " depth " << c.depth << " move " << c.in.x << "," << c.in.z;
}

class CharaServeZoneTest : public ::testing::TestWithParam<ServeCase> {};

// The court spans x -4.5..4.5; the serve place lies 1.4 behind the end line (depth 0).
TEST_P(CharaServeZoneTest, TheServerStaysInItsStrip) {
  const ServeCase& c = GetParam();
  // The strip runs from x -4.5 to 4.5 and from depth -1.4 to 0. Past an edge, a move leading
  // further out becomes zero, but one leading back is kept, so a player who has strayed can
  // return.
  CharaMoveRules::ServeZone zone{c.teamNo, c.worldX, 4.5f, -4.5f, c.depth, -1.4f};
  EXPECT_EQ(CharaMoveRules::ServeMoveLimit(c.in, zone), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharaServeZoneTest,
    ::testing::Values(
        // Inside the strip: anything goes.
        ServeCase{0, 0.0f, -0.7f, {1, 0, 1}, {1, 0, 1}},
        // Beyond the right side: no further right, but back left is allowed.
        ServeCase{0, 4.6f, -0.7f, {1, 0, 0}, {0, 0, 0}},
        ServeCase{0, 4.6f, -0.7f, {-1, 0, 0}, {-1, 0, 0}},
        ServeCase{0, -4.6f, -0.7f, {-1, 0, 0}, {0, 0, 0}},
        // Over the end line: team 0 may not go further forward (+z), team 1 forward is -z.
        ServeCase{0, 0.0f, 0.1f, {0, 0, 1}, {0, 0, 0}},
        ServeCase{0, 0.0f, 0.1f, {0, 0, -1}, {0, 0, -1}},
        ServeCase{1, 0.0f, 0.1f, {0, 0, -1}, {0, 0, 0}},
        ServeCase{1, 0.0f, 0.1f, {0, 0, 1}, {0, 0, 1}},
        // Behind the serve place: no further back.
        ServeCase{0, 0.0f, -1.5f, {0, 0, -1}, {0, 0, 0}},
        ServeCase{1, 0.0f, -1.5f, {0, 0, 1}, {0, 0, 0}},
        ServeCase{1, 0.0f, -1.5f, {0, 0, -1}, {0, 0, -1}}));

TEST(CharaMoveRulesTest, DetourTurnsAwayRightAnglesWhenCloseAndTwentyFiveDegreesOtherwise) {
  const float body = 0.6f;
  struct Case {
    float distance;
    bool moving, onRight;
    float angle;
  };
  // With a body of 0.6 the limits are 1.5 x 0.6 = 0.9 standing and 3 x 0.6 = 1.8 moving, both
  // inclusive. Someone on the right gives a negative angle, a turn to the left.
  for (Case c : {// A player standing: close within 1.5 body widths.
                 Case{0.9f, false, true, -90.0f}, Case{0.91f, false, true, -25.0f}, Case{0.9f, false, false, 90.0f},
                 // A moving player: close within 3 body widths.
                 Case{1.8f, true, false, 90.0f}, Case{1.81f, true, false, 25.0f}, Case{1.2f, true, true, -90.0f}}) {
    CharaMoveRules::FrontInfo front{c.distance, c.moving, c.onRight};
    EXPECT_FLOAT_EQ(CharaMoveRules::DetourAngle(front, body), c.angle) << c.distance << " " << c.moving;
  }
}

TEST(CharaMoveRulesTest, DetourPointTurnsTheWayAndIsAtLeastFourBodyWidthsOut) {
  Vector3 from{1.0f, 0.0f, 1.0f};
  // A goal 1 ahead (+z) turned 90 degrees to the right (+x), lengthened to 4 body widths.
  Vector3 p = CharaMoveRules::DetourPoint(from, {0.0f, 0.0f, 1.0f}, 90.0f, 0.5f);
  // The offset of length 1 is below 4 x 0.5 = 2, so it is stretched to 2: x = 1 + 2 = 3, while z
  // stays at 1.
  EXPECT_NEAR(p.x, 3.0f, 1e-5f);
  EXPECT_NEAR(p.z, 1.0f, 1e-5f);
  // A far goal keeps its length.
  Vector3 q = CharaMoveRules::DetourPoint(from, {0.0f, 0.0f, 10.0f}, -25.0f, 0.5f);
  EXPECT_NEAR(engine::Vector3::Distance(q, from), 10.0f, 1e-4f);
  EXPECT_LT(q.x, from.x);
}

TEST(CharaMoveRulesTest, MidCourtPullHalvesTheDistanceToTheMiddle) {
  // 0.5 + (0.9 - 0.5) / 2 = 0.7; a place below the middle moves up by the same rule.
  EXPECT_FLOAT_EQ(CharaMoveRules::PullToMidCourt(0.9f), 0.7f);
  EXPECT_FLOAT_EQ(CharaMoveRules::PullToMidCourt(0.1f), 0.3f);
  EXPECT_FLOAT_EQ(CharaMoveRules::PullToMidCourt(0.5f), 0.5f);
}

struct PullCase {
  const char* what;
  CharaMoveRules::FormationInput in;
  Pull pull;
};

// Baseline for the table; fields not set here keep their defaults. Team 0 counts as the player's
// own side in these cases.
CharaMoveRules::FormationInput Rally(bool landing, int lastTouchTeam, bool front) {
  CharaMoveRules::FormationInput in;
  in.inPlay = true;
  in.landingSide = landing;
  in.ballFree = true;
  in.lastTouchTeamNo = lastTouchTeam;
  in.frontZone = front;
  // Long enough to stay out of the "just changed" case, which the table tries at 0.75.
  in.ballControlTime = 2.0f;
  return in;
}

// Takes the input by value, so each use alters its own copy and the caller's input stays intact.
template <class F>
CharaMoveRules::FormationInput With(CharaMoveRules::FormationInput in, F change) {
  change(in);
  return in;
}

void PrintTo(const PullCase& c, std::ostream* os) { *os << c.what; }

class CharaFormationPullTest : public ::testing::TestWithParam<PullCase> {};

TEST_P(CharaFormationPullTest, RallyMovesTheFormationPlace) {
  EXPECT_EQ(CharaMoveRules::ChooseFormationPull(GetParam().in), GetParam().pull) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharaFormationPullTest,
    ::testing::Values(
        PullCase{"out of play", With(Rally(true, 1, true), [](auto& i) { i.inPlay = false; }), Pull::NONE},
        PullCase{"served ball, front", With(Rally(true, 1, true), [](auto& i) { i.serveBall = true; }), Pull::MID_COURT},
        PullCase{"served ball, back", With(Rally(true, 1, false), [](auto& i) { i.serveBall = true; }), Pull::NONE},
        PullCase{"receiving, front", Rally(true, 1, true), Pull::MID_COURT},
        PullCase{"receiving, back", Rally(true, 1, false), Pull::NONE},
        PullCase{"receiving, ball held", With(Rally(true, 1, true), [](auto& i) { i.ballFree = false; }), Pull::NONE},
        PullCase{"own touch, more to come", Rally(true, 0, false), Pull::NONE},
        PullCase{"own touch, the last is next", With(Rally(true, 0, false), [](auto& i) { i.lastTouch = true; }),
                 Pull::MID_COURT},
        PullCase{"own touch, front attack coming",
                 With(Rally(true, 0, false), [](auto& i) { i.frontAttackComing = true; }), Pull::MID_COURT},
        PullCase{"own touch, spiker up", With(Rally(true, 0, false), [](auto& i) { i.controlCharaSpike = true; }),
                 Pull::MID_COURT},
        PullCase{"other side, just changed", With(Rally(false, 0, false), [](auto& i) { i.ballControlTime = 0.75f; }),
                 Pull::MID_COURT},
        PullCase{"other side, front closes to the net", Rally(false, 0, true), Pull::NET},
        PullCase{"other side, back stays", Rally(false, 0, false), Pull::NONE},
        PullCase{"other side, served ball", With(Rally(false, 0, true), [](auto& i) { i.serveBall = true; }),
                 Pull::NONE}));

// The player fills the attack inputs only when the rule weighs them: over every other input,
// the pull must not move with them unless WeighsAttackComing says so.
TEST(CharaMoveRulesTest, AttackInputsMatterOnlyWhereTheRuleWeighsThem) {
  // Six flags give 64 combinations; with three last-touch teams and two control times that makes
  // 384 inputs.
  for (int bits = 0; bits < 64; ++bits) {
    for (int lastTouchTeam : {-1, 0, 1}) {
      for (float controlTime : {0.5f, 2.0f}) {
        CharaMoveRules::FormationInput in;
        in.inPlay = bits & 1;
        in.landingSide = bits & 2;
        in.serveBall = bits & 4;
        in.ballFree = bits & 8;
        in.frontZone = bits & 16;
        in.lastTouch = bits & 32;
        in.lastTouchTeamNo = lastTouchTeam;
        in.ballControlTime = controlTime;
        // The pull with both attack inputs at their defaults, as for a caller that has not filled
        // them in.
        Pull unset = CharaMoveRules::ChooseFormationPull(in);
        bool moved = false;
        // The unary plus turns each lambda into a plain function pointer; two lambdas have
        // distinct types and could not share one braced list.
        for (auto change : {+[](CharaMoveRules::FormationInput& i) { i.frontAttackComing = true; },
                            +[](CharaMoveRules::FormationInput& i) { i.controlCharaSpike = true; }})
          moved |= CharaMoveRules::ChooseFormationPull(With(in, change)) != unset;
        bool weighs = CharaMoveRules::WeighsAttackComing(in);
        // A "no" from WeighsAttackComing where an attack input changes the pull would make the
        // player skip an input that matters.
        EXPECT_TRUE(weighs || !moved) << "bits " << bits << " last touch team " << lastTouchTeam;
        // A "yes" where neither input changes the pull would have them filled in for nothing.
        EXPECT_TRUE(!weighs || moved) << "bits " << bits << " last touch team " << lastTouchTeam;
      }
    }
  }
}

}  // namespace
