/*
 * Checks the two halves of choosing an online rival's strength. Parse turns a settings text into
 * two lists of five weights, split by a colon, and Choose picks a strength from one of those lists
 * by the rival's share, the number of battles played and a draw. Both are called with plain
 * values, so no lobby or save data is involved. The fallback weights below are the expected result
 * wherever a part cannot be read.
 */
#include "online/lobby/OnlineBattleStrength.h"

#include <gtest/gtest.h>

namespace {

using Strength = OnlineBattleStrength::Strength;
using Weights = OnlineBattleStrength::Weights;

const Weights kWeaker{0, 0, 20, 50, 30};
const Weights kStronger{0, 0, 0, 30, 70};

TEST(OnlineBattleStrength, EachMalformedPartTakesItsOwnDefault) {
  struct Case {
    const char* text;
    Weights first;
    Weights second;
  };
  // A bad list costs just itself, but a text without exactly one colon loses both: the row with
  // three lists yields both defaults though each list has five numbers. An empty field, a letter,
  // a space before a number, a sixth number or a value too large for an int spoils its list.
  for (const Case& c : {Case{"0,0,20,50,30:0,0,0,30,70", kWeaker, kStronger},
                        Case{"1,2,3,4,5", kWeaker, kStronger},
                        Case{"1,2,3,4,5:5,4,3,2,1:9,9,9,9,9", kWeaker, kStronger},
                        Case{"1,2,3,4:5,4,3,2,1", kWeaker, {5, 4, 3, 2, 1}},
                        Case{"1,2,3,4,5:5,4,3,2,1,0", {1, 2, 3, 4, 5}, kStronger},
                        Case{"1,2,x,4,5:5,4,3,2,1", kWeaker, {5, 4, 3, 2, 1}},
                        Case{"1,2,,4,5:5, 4,3,2,1", kWeaker, kStronger},
                        Case{"1,2,3,4,99999999999:5,4,3,2,1", kWeaker, {5, 4, 3, 2, 1}},
                        Case{"", kWeaker, kStronger}}) {
    auto lists = OnlineBattleStrength::Parse(c.text);
    EXPECT_EQ(lists[0], c.first) << c.text;
    EXPECT_EQ(lists[1], c.second) << c.text;
  }
}

TEST(OnlineBattleStrength, TheDrawWalksTheListOfTheRivalsShareAndEarlyBattlesAreHeldDown) {
  const std::array<Weights, 2> defaults{kWeaker, kStronger};
  // These weights add up to 30, so draws from 31 on run past the end and take the fallback passed
  // to Choose, here WEAK.
  const std::array<Weights, 2> shortList{Weights{10, 0, 0, 20, 0}, kStronger};
  struct Case {
    int battles;
    float share;
    int draw;
    const std::array<Weights, 2>& lists;
    Strength expected;
  };
  // Weights add up along the list, and the first non-zero entry whose running sum reaches the draw
  // wins. With 0,0,20,50,30 the sums are 20, 70 and 100: draw 20 is COMMON, 21 and 70 STRONG, 71
  // VERY_STRONG; draw 0 skips the zero weights. A share of 0.5 already uses the second list.
  // Battle counts 0 and 2 give NOOB even at draw 99, and counts 3 and 4 hold a higher draw down to
  // COMMON.
  for (const Case& c : {Case{0, 0.9f, 99, defaults, Strength::NOOB},
                        Case{2, 0.0f, 99, defaults, Strength::NOOB},
                        Case{3, 0.2f, 99, defaults, Strength::COMMON},
                        Case{4, 0.2f, 50, defaults, Strength::COMMON},
                        Case{5, 0.2f, 0, defaults, Strength::COMMON},
                        Case{5, 0.2f, 20, defaults, Strength::COMMON},
                        Case{5, 0.2f, 21, defaults, Strength::STRONG},
                        Case{5, 0.2f, 70, defaults, Strength::STRONG},
                        Case{5, 0.2f, 71, defaults, Strength::VERY_STRONG},
                        Case{5, 0.5f, 30, defaults, Strength::STRONG},
                        Case{5, 0.5f, 31, defaults, Strength::VERY_STRONG},
                        Case{9, 0.1f, 0, shortList, Strength::NOOB},
                        Case{9, 0.1f, 10, shortList, Strength::NOOB},
                        Case{9, 0.1f, 30, shortList, Strength::STRONG},
                        Case{9, 0.1f, 31, shortList, Strength::WEAK},
                        Case{9, 0.1f, 99, shortList, Strength::WEAK}}) {
    EXPECT_EQ(OnlineBattleStrength::Choose(c.battles, c.share, c.draw, c.lists, Strength::WEAK), c.expected)
        << c.battles << " battles, share " << c.share << ", draw " << c.draw;
  }
}

}  // namespace
