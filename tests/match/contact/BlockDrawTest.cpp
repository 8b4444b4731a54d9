#include "match/contact/BlockDraw.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

CharaStatusData Status(int defense) { return CharaParamColcData{}.Calc({3, defense, 3, 3}, 1.6f); }

TEST(BlockDrawTest, ChancesPairTheNiceFlagWithTheMissValuesAndFavourNoCpu) {
  struct Case {
    int blocker, hitter;
    bool human;
    float nice, miss;
  };
  const Case cases[] = {
      {0, 0, true, 35.0f, 5.0f},
      {0, 0, false, 17.5f, 7.5f},
      // More DEFENSE for the blocker: fewer nice blocks, more missed ones; the hitter's the reverse.
      {10, 0, true, 15.0f, 25.0f},
      {0, 10, true, 45.0f, -5.0f},
  };
  for (const Case& c : cases) {
    BlockDraw::Chances chances = BlockDraw::Calc(Status(c.blocker), Status(c.hitter), c.human);
    EXPECT_FLOAT_EQ(chances.nice, c.nice) << c.blocker << " vs " << c.hitter << (c.human ? " human" : " cpu");
    EXPECT_FLOAT_EQ(chances.miss, c.miss) << c.blocker << " vs " << c.hitter << (c.human ? " human" : " cpu");
  }
}

// With DEFENSE 0 on both sides: a human blocker 35 and 5 in 100, a CPU blocker 18 and 8 (an
// integer draw below 17.5 or 7.5). Twenty thousand draws put three standard deviations of a rate
// within 0.011, so the tolerance is 0.015.
TEST(BlockDrawTest, ManySeededDrawsMeetTheOddsAndBothFlagsComeUpIndependently) {
  struct Case {
    bool human;
    double nice, miss;
  };
  const Case cases[] = {{true, 0.35, 0.05}, {false, 0.18, 0.08}};
  constexpr int kDraws = 20000;
  constexpr double kTolerance = 0.015;
  engine::Random::Seed(1234);
  for (const Case& c : cases) {
    BlockDraw::Chances chances = BlockDraw::Calc(Status(0), Status(0), c.human);
    int nice = 0, miss = 0, both = 0;
    for (int i = 0; i < kDraws; ++i) {
      BlockDraw::Result r = BlockDraw::Draw(chances);
      nice += r.isNice;
      miss += r.isMiss;
      both += r.isNice && r.isMiss;
    }
    EXPECT_NEAR(nice / double(kDraws), c.nice, kTolerance) << (c.human ? "human" : "cpu");
    EXPECT_NEAR(miss / double(kDraws), c.miss, kTolerance) << (c.human ? "human" : "cpu");
    EXPECT_NEAR(both / double(kDraws), c.nice * c.miss, kTolerance) << (c.human ? "human" : "cpu");
  }
}

}  // namespace
