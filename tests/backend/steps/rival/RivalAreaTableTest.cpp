/*
 * Checks how a prefecture number leads to its region, to the list of prefectures searched for
 * rivals and to the other regions of a nationwide search. The search lists depend on random draws,
 * so one test scripts them through the engine's queue while another lets them run free and checks
 * the rules alone. That queue is static state shared between tests, which is why it has to be
 * emptied after use.
 */
#include "backend/steps/rival/RivalAreaTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/tables/GameDataParams.h"
#include "engine/core/Random.h"
#include "online/profile/OnlineUserData.h"

namespace {

class RivalAreaTableTest : public ::testing::Test {
 protected:
  ~RivalAreaTableTest() override { engine::Random::ClearQueued(); }
};

// The search's regions and the labels' region names come from one mapping.
TEST_F(RivalAreaTableTest, EveryPrefectureLiesInOneRegionThatTheLabelsNameAlike) {
  // The multiset keeps duplicates, so a prefecture listed in two regions makes the set further
  // down smaller than it.
  std::multiset<int> seen;
  for (int area = 0; area < RivalAreaTable::AREA_NUM; ++area) {
    for (int p : RivalAreaTable::CheckAreaAddress(area)) {
      seen.insert(p);
      EXPECT_EQ(static_cast<int>(RivalAreaTable::CheckArea(p)), area) << p;
      EXPECT_EQ(GameDataParams::GetRegionalName(p), GameDataParams::REGIONAL_LIST[static_cast<std::size_t>(area)]) << p;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(OnlineUserData::PREFECTURE_NUM));
  EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), seen.size());
  // The order inside a region matters, because a draw is an index into this list.
  EXPECT_EQ(RivalAreaTable::CheckAreaAddress(3), (std::vector<int>{22, 20, 23, 21}));
  EXPECT_EQ(RivalAreaTable::CheckAreaAddress(2), (std::vector<int>{15, 16, 17, 19, 14}));
  for (int bad : {-1, 8}) EXPECT_TRUE(RivalAreaTable::CheckAreaAddress(bad).empty()) << bad;
  for (int bad : {-1, 47}) EXPECT_EQ(RivalAreaTable::CheckArea(bad), AREA::TOUHOKU) << bad;
}

// Scripted draws show the rules: a draw that hits the own prefecture or an index drawn before
// is drawn again.
TEST_F(RivalAreaTableTest, SearchListsFollowTheRuleOfTheOwnRegion) {
  struct Case {
    int address;
    std::vector<int> draws;
    std::vector<int> expected;
  };
  // Traced for 15, whose region is {15, 16, 17, 19, 14}: the other four open the list in order,
  // then three are drawn. Draw 0 hits 15 and is repeated, 1 gives 16, the second 1 is refused, 4
  // gives 14 and 2 gives 17.
  const Case cases[] = {
      {22, {}, {22, 20, 23, 21, 20, 23, 21}},                // 愛知: the own prefecture opens
      {0, {0}, {1, 2, 3, 4, 5, 6, 0}},                       // 北海道: the last may be the own
      {15, {0, 1, 1, 4, 2}, {16, 17, 19, 14, 16, 14, 17}},   // 富山: index 0 is the own, 1 repeats
      {12, {}, {7, 8, 9, 10, 11, 13, 18}},                   // 東京
      {24, {4, 0, 0, 5}, {26, 25, 27, 28, 29, 26, 29}},      // 滋賀: two draws
      {36, {}, {35, 36, 37, 38, 35, 37, 38}},                // 香川
      {46, {}, {39, 40, 41, 42, 43, 44, 45}},                // 沖縄
      {47, {3}, {0, 1, 2, 3, 4, 5, 6, 3}},                   // no table: eight entries
  };
  for (const Case& c : cases) {
    for (int d : c.draws) engine::Random::QueueInt(d);
    EXPECT_EQ(RivalAreaTable::SearchRivalList(c.address), c.expected) << c.address;
    // A draw left unused by one case would otherwise shift the next one.
    engine::Random::ClearQueued();
  }
}

TEST_F(RivalAreaTableTest, FreeDrawsNeverRepeatAnIndexNorTakeTheOwnPrefecture) {
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list = RivalAreaTable::SearchRivalList(15);
    ASSERT_EQ(list.size(), 7u);
    // The first four entries are fixed, so the rule against repeats applies from the fifth on.
    std::vector<int> draws(list.begin() + 4, list.end());
    EXPECT_EQ(std::set<int>(draws.begin(), draws.end()).size(), 3u);
    for (int p : draws) EXPECT_TRUE(p == 16 || p == 17 || p == 19 || p == 14) << p;
    std::vector<int> north = RivalAreaTable::SearchRivalList(0);
    EXPECT_LE(north.back(), 6);
  }
}

TEST_F(RivalAreaTableTest, TheNationalLevelTakesTheOtherRegionsInOrder) {
  using A = AREA;
  // Prefecture 40 lies in KYUSYU and 14 in HOKUSINETU, so that region is the one left out.
  EXPECT_EQ(RivalAreaTable::OtherAreas(40),
            (std::vector<A>{A::TOUHOKU, A::KANTOU, A::HOKUSINETU, A::TOUKAI, A::KINKI, A::TYUGOKU, A::SIKOKU}));
  EXPECT_EQ(RivalAreaTable::OtherAreas(14),
            (std::vector<A>{A::TOUHOKU, A::KANTOU, A::TOUKAI, A::KINKI, A::TYUGOKU, A::SIKOKU, A::KYUSYU}));
}

}  // namespace
