/*
 * Checks the bounds and the repeatability of the random source, whose state is static; each test
 * seeds it first, so its draws do not hang on what ran before.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesUpperEnd) {
  Random::Seed(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
  }
  EXPECT_TRUE(sawLow);
  // An empty range gives its lower end.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, RealRangeStaysInsideBothEnds) {
  Random::Seed(7);
  for (int i = 0; i < 2000; ++i) {
    float v = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, SameSeedGivesSameSequenceAndQueuedDrawsComeFirst) {
  Random::Seed(42);
  int a = Random::Range(0, 1000000);
  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  Random::QueueInt(-3);
  Random::QueueFloat(0.25f);
  // A queued value comes back unchanged, even outside the range asked for.
  EXPECT_EQ(Random::Range(0, 10), -3);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
}

}  // namespace
}  // namespace engine
