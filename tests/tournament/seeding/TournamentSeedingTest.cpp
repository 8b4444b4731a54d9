/*
 * Tests how TournamentSeeding places eight schools in a bracket and simulates matches between
 * them. Marking finds schools that share a prefecture, and the regional placement uses the marks
 * to give one half four different prefectures where that is possible. The results depend on the
 * engine's shared random source, so each test that needs fixed draws seeds it or queues exact
 * values first, and the order in which the code draws is part of what is tested.
 */
#include "tournament/seeding/TournamentSeeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using Prefectures = TournamentSeeding::Prefectures;
using Placement = TournamentSeeding::Placement;

class TournamentSeedingTest : public ::testing::Test {
 protected:
  // Queued draws live in the shared random source, not in the fixture, so any left over would
  // otherwise feed the next test.
  void TearDown() override { engine::Random::ClearQueued(); }

  // Sorting a copy and comparing it with 0 to 7 proves at once that no school is missing, doubled
  // or out of range.
  static bool IsPermutation(const Placement& p) {
    std::vector<int> sorted(p.begin(), p.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
  }
  // Counts the different prefectures in the four slots starting at `from`: 0 for the first half, 4
  // for the second. The placement holds school indices, which must be valid because they index
  // prefs.
  static int DistinctIn(const Placement& p, const Prefectures& prefs, int from) {
    std::set<int> seen;
    for (int i = from; i < from + 4; ++i) seen.insert(prefs[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])]);
    return static_cast<int>(seen.size());
  }
};

TEST_F(TournamentSeedingTest, MarksTheFirstLaterSchoolOfEachPrefecture) {
  struct Case {
    Prefectures prefectures;
    std::vector<int> marked;
  };
  // A marked school does not mark others. In the second case school 0 meets prefecture 12 again at
  // index 2, so only 2 is marked; with eight equal prefectures 0 marks 1, 2 marks 3, and so on.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, {}},
      {{12, 3, 12, 4, 5, 6, 7, 8}, {2}},
      // Three of one prefecture: the first marks the second, the third is free and marks a fourth.
      {{9, 9, 9, 1, 9, 2, 3, 4}, {1, 4}},
      {{9, 9, 9, 9, 9, 9, 9, 9}, {1, 3, 5, 7}},
  };
  for (const Case& c : cases) {
    auto marks = TournamentSeeding::MarkPrefectures(c.prefectures);
    EXPECT_EQ(marks.markList, c.marked);
    // Each school belongs to either the free list or the marked list, so the sizes must add up to
    // eight.
    EXPECT_EQ(marks.freeList.size() + marks.markList.size(), 8u);
    for (int m : c.marked) EXPECT_EQ(marks.rank[static_cast<std::size_t>(m)], 1);
  }
}

// The third argument counts pairs of slots, so 0 and 1 lie in the first half and 2 begins the
// second. Schools 0 and 1 share prefecture 5, which is why school 1 is refused while 0 already
// sits in the first half.
TEST_F(TournamentSeedingTest, TheFirstHalfKeepsItsPrefecturesApart) {
  const Prefectures prefs{5, 5, 6, 7, 8, 9, 10, 11};
  Placement list{0, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_FALSE(TournamentSeeding::CheckCanSelectedSchool(1, list, 0, prefs));
  EXPECT_TRUE(TournamentSeeding::CheckCanSelectedSchool(2, list, 0, prefs));
  list = {2, 3, 0, -1, -1, -1, -1, -1};
  EXPECT_FALSE(TournamentSeeding::CheckCanSelectedSchool(1, list, 1, prefs));
  EXPECT_TRUE(TournamentSeeding::CheckCanSelectedSchool(4, list, 1, prefs));
  EXPECT_TRUE(TournamentSeeding::CheckCanSelectedSchool(1, list, 2, prefs));  // the second half is free
}

TEST_F(TournamentSeedingTest, WithoutSharedPrefecturesOrOffTheRegionalLevelItIsAPlainShuffle) {
  const Prefectures distinct{0, 1, 2, 3, 4, 5, 6, 7};
  const Prefectures shared{3, 3, 3, 4, 5, 6, 7, 8};
  // Seeding again before each call replays the same draws, so the placements match only if Place
  // draws exactly as the bare Shuffle does.
  for (uint64_t seed : {1u, 7u, 42u}) {
    engine::Random::Seed(seed);
    std::vector<int> expected = TournamentSeeding::Shuffle({0, 1, 2, 3, 4, 5, 6, 7});
    engine::Random::Seed(seed);
    Placement regional = TournamentSeeding::Place(distinct, true);
    engine::Random::Seed(seed);
    Placement prefectural = TournamentSeeding::Place(shared, false);
    EXPECT_EQ(std::vector<int>(regional.begin(), regional.end()), expected);
    EXPECT_EQ(std::vector<int>(prefectural.begin(), prefectural.end()), expected);
  }
}

TEST_F(TournamentSeedingTest, TheRegionalPlacementSeatsEverySchoolWithOneHalfOfDistinctPrefectures) {
  struct Case {
    Prefectures prefectures;
    bool halfDistinct;
  };
  const Case cases[] = {
      {{12, 3, 12, 4, 5, 6, 7, 8}, true},   // two of one prefecture
      {{9, 9, 9, 1, 2, 3, 4, 5}, true},     // three
      {{9, 9, 9, 9, 1, 1, 1, 1}, false},    // too few prefectures for the rule
      {{9, 9, 9, 9, 9, 9, 9, 9}, false},    // the whole region from one prefecture
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      engine::Random::Seed(seed);
      Placement p = TournamentSeeding::Place(c.prefectures, true);
      // ASSERT stops here on a bad placement, since DistinctIn would use its entries as indices.
      ASSERT_TRUE(IsPermutation(p)) << "seed " << seed;
      if (c.halfDistinct) {
        // Either half may be the distinct one, because the swaps can exchange the halves.
        EXPECT_TRUE(DistinctIn(p, c.prefectures, 0) == 4 || DistinctIn(p, c.prefectures, 4) == 4) << "seed " << seed;
      }
    }
  }
}

TEST_F(TournamentSeedingTest, TheSwapsFollowTheirDrawsInOrder) {
  // Two of prefecture 12; draws for the shuffles first, then seven swap draws.
  const Prefectures prefs{12, 1, 12, 2, 3, 4, 5, 6};
  // Free list {0,1,3,4,5,6,7} (7 entries: 6 shuffle draws), marked {2} (none).
  for (int i = 6; i >= 1; --i) engine::Random::QueueInt(i);  // r = i keeps the order
  // Swap pair 0 only, then exchange the halves; the quarter swaps stay off.
  for (int draw : {0, 99, 99, 99, 0, 99, 99}) engine::Random::QueueInt(draw);
  // Before the exchange the slots read 2, 7, 6, 5, 4, 3, 1, 0. A draw of 0 makes a swap and 99
  // leaves it out. Schools 0 and 2, both of prefecture 12, end in different halves.
  Placement p = TournamentSeeding::Place(prefs, true);
  // Unswapped: pairs from the free list's end, the marked entry as pair 0's second.
  // pair0 = (7, 2), pair1 = (6, 5), pair2 = (4, 3), pair3 = (1, 0); pair 0 swapped; halves exchanged.
  EXPECT_EQ(p, (Placement{4, 3, 1, 0, 2, 7, 6, 5}));
}

TEST_F(TournamentSeedingTest, SimulatedMatchesAreBestOfThree) {
  engine::Random::Seed(5);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 200; ++i) {
    auto sets = TournamentSeeding::CalcResultPoints(0.5f, 0.4f);
    seen.insert({sets[0], sets[1]});
  }
  // Set equality works both ways: no other score may occur, and each of these four must turn up
  // within the 200 matches.
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{2, 0}, {2, 1}, {1, 2}, {0, 2}}));
  EXPECT_EQ(TournamentSeeding::CalcResultPoints(0.0f, 0.0f), (std::array<int, 2>{0, 2}));
  // A negative draw gives the set to the first side and a positive one to the second, so the score
  // runs 1:0, 1:1, 2:1.
  engine::Random::QueueFloat(-0.1f);
  engine::Random::QueueFloat(0.2f);
  engine::Random::QueueFloat(-0.3f);
  EXPECT_EQ(TournamentSeeding::CalcResultPoints(0.5f, 0.5f), (std::array<int, 2>{2, 1}));
}

TEST_F(TournamentSeedingTest, ASchoolWithoutGamesPlaysWithARandomShareUpToEightTenths) {
  engine::Random::Seed(11);
  for (int i = 0; i < 100; ++i) {
    float w = TournamentSeeding::PlayPercentage(-1.0f);
    EXPECT_GE(w, 0.0f);
    EXPECT_LE(w, 0.8f);
  }
  // A share that is not the -1 marker comes back unchanged.
  EXPECT_FLOAT_EQ(TournamentSeeding::PlayPercentage(0.625f), 0.625f);
}

}  // namespace
