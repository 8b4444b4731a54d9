/*
 * Checks the static rules that turn a tournament level into a rival's strength, a court and a
 * ball. Strength also depends on the rival's winning share, while the ball is a random draw from a
 * set belonging to the level.
 */
#include "tournament/matchsetup/TournamentMatchRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

using Type = TournamentMatchRules::TournamentType;
using S = TournamentMatchRules::AiStrength;

// The lower bounds are inclusive: a national rival is STRONG at 0.3 but COMMON at 0.29. A draw
// counts as a match played, so 5 wins in 8 give 0.625, under the 0.7 where a regional rival
// becomes STRONG.
TEST(TournamentMatchRulesTest, StrengthFromTheRivalsWinningShareByLevel) {
  struct Case {
    Type type;
    float w;
    S strength;
  };
  const Case cases[] = {
      {Type::REGIONAL_COMPE, 5.0f / 8.0f, S::COMMON},  // 5 wins, 2 losses, 1 draw
      {Type::NATIONAL_COMPE, 0.7f, S::VERY_STRONG},
      {Type::NATIONAL_COMPE, 0.3f, S::STRONG},
      {Type::NATIONAL_COMPE, 0.29f, S::COMMON},
      {Type::PREFECTURAL_COMPE, 0.8f, S::STRONG},
      {Type::PREFECTURAL_COMPE, 0.5f, S::COMMON},
      {Type::PREFECTURAL_COMPE, 0.49f, S::WEAK},
      {Type::REGIONAL_COMPE, 0.7f, S::STRONG},
      {Type::REGIONAL_COMPE, 0.29f, S::WEAK},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TournamentMatchRules::Strength(c.type, c.w), c.strength) << static_cast<int>(c.type) << " " << c.w;
}

TEST(TournamentMatchRulesTest, EachLevelHasItsTwoCourtsAndItsBalls) {
  EXPECT_EQ(TournamentMatchRules::Court(Type::PREFECTURAL_COMPE, 0), 5);
  EXPECT_EQ(TournamentMatchRules::Court(Type::PREFECTURAL_COMPE, 1), 6);
  EXPECT_EQ(TournamentMatchRules::Court(Type::REGIONAL_COMPE, 0), 1);
  EXPECT_EQ(TournamentMatchRules::Court(Type::REGIONAL_COMPE, 1), 4);
  EXPECT_EQ(TournamentMatchRules::Court(Type::NATIONAL_COMPE, 0), 2);
  EXPECT_EQ(TournamentMatchRules::Court(Type::NATIONAL_COMPE, 1), 3);
  engine::Random::Seed(3);
  const std::pair<Type, std::set<int>> balls[] = {
      {Type::PREFECTURAL_COMPE, {0, 1}}, {Type::REGIONAL_COMPE, {2, 3, 4, 5}}, {Type::NATIONAL_COMPE, {6, 7}}};
  for (const auto& [type, expected] : balls) {
    std::set<int> seen;
    // Comparing whole sets needs every ball to turn up at least once; 200 draws make a miss among
    // at most four balls negligible, and the fixed seed keeps the outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(TournamentMatchRules::Ball(type));
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace
