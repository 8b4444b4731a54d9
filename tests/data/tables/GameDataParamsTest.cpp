/*
 * Checks the fixed game tables and the functions that read them: ranking rewards, unlock texts,
 * prefectures, equipment for computer players, rackets, layers and desks. Keyed tables keep the
 * order in which they are written, and the reward lookup depends on it because it takes the first
 * fitting key. Lookups outside a table answer a fixed default instead of failing. The equipment
 * pickers either receive the item count and ownership test as arguments or take them from a source
 * connected beforehand, which is global and has to be cleared after use.
 */
#include "data/tables/GameDataParams.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/profile/OnlineUserData.h"

namespace {

// Finds a prefecture's number by its short name, or -1 if it is not listed, so the tests need not
// hard-code list positions.
int AddressIndex(std::string_view shortName) {
  for (std::size_t i = 0; i < OnlineUserData::AddressList.size(); ++i) {
    if (OnlineUserData::AddressList[i] == shortName) return static_cast<int>(i);
  }
  return -1;
}

struct RankReward {
  int points;
  int item;
  int title;
};

// The way the weekly ranking pays: the first key, in table order, not smaller than the rank.
RankReward PayForRank(int rank) {
  // Starts from "nothing": no points, and -1 for item and title, since 0 is a real title number. A
  // table changes its part only when it has a bound that reaches the rank.
  RankReward r{0, -1, -1};
  int p = GameDataParams::RANKING_REWARD_POINT_RANK.IndexOfFirstKeyAtLeast(rank);
  if (p >= 0) r.points = GameDataParams::RANKING_REWARD_POINT_RANK.ValueAt(p);
  int i = GameDataParams::RANKING_REWARD_ITEM_RANK.IndexOfFirstKeyAtLeast(rank);
  if (i >= 0) r.item = GameDataParams::RANKING_REWARD_ITEM_RANK.ValueAt(i);
  int a = GameDataParams::RANKING_REWARD_ACHIEVE_RANK.IndexOfFirstKeyAtLeast(rank);
  if (a >= 0) r.title = GameDataParams::RANKING_REWARD_ACHIEVE_RANK.ValueAt(a);
  return r;
}

}  // namespace

// The ranks sit on both sides of the bounds: 10 still gets 1500 points, 11 drops to 1000. The
// tables end at different ranks, so 101 earns points and an item but no title, and 301 earns
// nothing.
TEST(GameDataParamsTest, WeeklyRankRewardsPayTheFirstBoundNotBelowTheRank) {
  struct Case {
    int rank;
    int points, item, title;
  };
  for (const Case& c : {Case{1, 2000, 20, 0}, Case{10, 1500, 19, 1}, Case{11, 1000, 18, 2},
                        Case{100, 1000, 18, 2}, Case{101, 500, 17, -1}, Case{300, 500, 17, -1},
                        Case{301, 0, -1, -1}}) {
    RankReward r = PayForRank(c.rank);
    EXPECT_EQ(r.points, c.points) << "rank " << c.rank;
    EXPECT_EQ(r.item, c.item) << "rank " << c.rank;
    EXPECT_EQ(r.title, c.title) << "rank " << c.rank;
  }
}

TEST(GameDataParamsTest, KeyedTablesKeepTheirWrittenOrder) {
  // Key 21 stands before 17 to 20, so a container that sorts its keys would break this order.
  EXPECT_EQ(GameDataParams::ITEM_REWORD_UNLOCK_DESC.KeyAt(0), 21);
  EXPECT_EQ(GameDataParams::ITEM_REWORD_UNLOCK_DESC.Keys(), (std::array<int, 5>{21, 17, 18, 19, 20}));
  // IndexOf gives the position in the table, not the value: key 32 is at 0 and key 37 at 5. A
  // missing key gives -1.
  for (int k = 32; k <= 37; ++k) EXPECT_EQ(GameDataParams::UNIFORM_UNLOCK_NEED_NUM.IndexOf(k), k - 32);
  EXPECT_EQ(GameDataParams::UNIFORM_UNLOCK_NEED_NUM.IndexOf(38), -1);
  EXPECT_EQ(GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM.Keys(), (std::array<int, 2>{38, 39}));
  EXPECT_EQ(GameDataParams::UNIFORM_UNLOCK_PRESENT_LIST.Keys(), (std::array<int, 1>{50}));
  EXPECT_EQ(GameDataParams::BAT_UNLOCK_NEED_NUM.Count(), 0u);
  EXPECT_FALSE(GameDataParams::FORMATION_UNLOCK_DESC.ContainsKey(0));
  EXPECT_EQ(GameDataParams::REGIONAL_DATA_LIST.Keys(), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Texts are compared with the numbers in the need tables, so changing a requirement must change
// its description too.
TEST(GameDataParamsTest, UnlockTextsAreBuiltFromTheirNeeds) {
  for (const auto& [key, need] : GameDataParams::UNIFORM_UNLOCK_NEED_NUM) {
    EXPECT_EQ(GameDataParams::UNIFORM_UNLOCK_DESC.at(key),
              "全国遠征で" + std::to_string(need) + "勝すると\n解放されます");
  }
  for (const auto& [key, need] : GameDataParams::UNIFORM_1VS1_UNLOCK_NEED_NUM) {
    EXPECT_EQ(GameDataParams::UNIFORM_1VS1_UNLOCK_DESC.at(key),
              "1VS1対戦で" + std::to_string(need) + "勝すると\n解放されます");
  }
  for (const auto& [key, need] : GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM) {
    EXPECT_EQ(GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_DESC.at(key),
              "トーナメント全国大会で\n" + std::to_string(need) + "回優勝すると\n解放されます");
  }
  // Pins one complete text, because the loops would still pass if the need table itself held a
  // wrong number.
  EXPECT_EQ(GameDataParams::UNIFORM_UNLOCK_DESC.at(32), "全国遠征で20勝すると\n解放されます");
}

// 京都 also occurs inside 東京都, from its second character. Matching anywhere in the name could give
// Kyoto the region and full name of Tokyo; matching from the start keeps them apart, in regions 4
// and 1.
TEST(GameDataParamsTest, PrefectureLookupsMatchFromTheFirstCharacter) {
  struct Case {
    std::string_view shortName, region, fullName;
    int regionNo;
  };
  for (const Case& c : {Case{"北海道", "東北", "北海道", 0}, Case{"東京", "関東", "東京都", 1},
                        Case{"京都", "近畿", "京都府", 4}, Case{"新潟", "北信越", "新潟県", 2},
                        Case{"静岡", "東海", "静岡県", 3}, Case{"沖縄", "九州", "沖縄県", 7}}) {
    int no = AddressIndex(c.shortName);
    ASSERT_GE(no, 0) << c.shortName;
    EXPECT_EQ(GameDataParams::GetRegionalName(no), c.region) << c.shortName;
    EXPECT_EQ(GameDataParams::GetPrefecturalFullName(no), c.fullName) << c.shortName;
    EXPECT_EQ(GameDataParams::CheckRegional(no), c.regionNo) << c.shortName;
  }
}

TEST(GameDataParamsTest, EveryPrefectureHasOneFullNameAndUnknownNumbersAnswerTheDefaults) {
  std::set<std::string_view> fullNames;
  for (int i = 0; i < OnlineUserData::PREFECTURE_NUM; ++i) {
    std::string_view full = GameDataParams::GetPrefecturalFullName(i);
    EXPECT_TRUE(full.starts_with(OnlineUserData::AddressList[static_cast<std::size_t>(i)])) << i;
    // Duplicates collapse in the set, so a size of 47 proves that no two prefectures share a full
    // name.
    fullNames.insert(full);
  }
  EXPECT_EQ(fullNames.size(), 47u);
  EXPECT_EQ(OnlineUserData::AddressList[12], "東京");
  EXPECT_EQ(OnlineUserData::AddressList[46], "沖縄");
  // Covers one below the range, one past its end and a far value. The answers are those of
  // prefecture 0, not an error.
  for (int bad : {-1, 47, 1000}) {
    EXPECT_EQ(GameDataParams::GetRegionalName(bad), "東北");
    EXPECT_EQ(GameDataParams::GetPrefecturalFullName(bad), "北海道");
    EXPECT_EQ(GameDataParams::CheckRegional(bad), 0);
  }
}

// Arguments are how many to pick, the strength step, the item count and the ownership test. Owned
// items are drawn without repeats, and each strength step refills the pool once. With only item 3
// owned, three picks at step 1 give 3, 3 and then the fallback 0.
TEST(GameDataParamsTest, CpuItemsAreDistinctOwnedItemsRefilledOncePerStrengthStep) {
  engine::Random::Seed(7);
  auto onlyItem3 = [](int n) { return n == 3; };
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(2, 0, 22, onlyItem3), (std::vector<int>{3, 0}));
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(2, 1, 22, onlyItem3), (std::vector<int>{3, 3}));
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(3, 1, 22, onlyItem3), (std::vector<int>{3, 3, 0}));
  EXPECT_TRUE(GameDataParams::GetRandomCpuItem(0, 4, 22, onlyItem3).empty());
  EXPECT_TRUE(GameDataParams::GetRandomCpuItem(-2, 4, 22, onlyItem3).empty());
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(2, 4, 22, [](int) { return false; }),
            (std::vector<int>{0, 0}));

  // Five items are owned and five are asked for without a refill, so whatever the seed, each must
  // come out exactly once.
  auto evens = [](int n) { return n % 2 == 0 && n < 10; };
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(static_cast<uint64_t>(seed));
    std::vector<int> items = GameDataParams::GetRandomCpuItem(5, 0, 22, evens);
    std::set<int> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct, (std::set<int>{0, 2, 4, 6, 8}));
  }
}

// A bat is a pair of number and colour, and ownership is tested on the pair. Only 4 with 2 is
// owned, so the second pick is 0, 0 at step 0, while step 1 refills the pool and gives 4, 2 again.
TEST(GameDataParamsTest, CpuBatsDrawOwnedBatColoursWithPairZeroAsFallback) {
  engine::Random::Seed(3);
  auto owned = [](int no, int color) { return no == 4 && color == 2; };
  auto bats = GameDataParams::GetRandomCpuBat(2, 0, 35, owned);
  ASSERT_EQ(bats.size(), 2u);
  EXPECT_EQ(bats[0], (std::array<int, 2>{4, 2}));
  EXPECT_EQ(bats[1], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(GameDataParams::GetRandomCpuBat(2, 1, 35, owned)[1], (std::array<int, 2>{4, 2}));
}

TEST(GameDataParamsTest, CpuPickersUseTheConnectedSaveStoreSource) {
  GameDataParams::SetCpuPickSource({[] { return 22; }, [](int n) { return n == 5; },
                                    [] { return 35; }, [](int n, int c) { return n == 1 && c == 0; }});
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(1, 0), (std::vector<int>{5}));
  EXPECT_EQ(GameDataParams::GetRandomCpuBat(1, 0)[0], (std::array<int, 2>{1, 0}));
  // The source is global, so it is cleared before the test ends. Without one, the picker logs a
  // line and returns item 0 for every request, even at strength 4.
  GameDataParams::SetCpuPickSource({});
  engine::Log::Capture capture;
  EXPECT_EQ(GameDataParams::GetRandomCpuItem(2, 4), (std::vector<int>{0, 0}));
  EXPECT_TRUE(capture.Contains("CPU item source not connected: item 0 for every CPU"));
}

// The table has a single row, so 1 is already past the end. Both it and -1 return a default-built
// row with an empty name.
TEST(GameDataParamsTest, RacketRowsOutsideTheTableAreAllZero) {
  EXPECT_EQ(GameDataParams::GetRacketNum(), 1);
  GameDataParams::RacketData row = GameDataParams::GetRacketData(0);
  EXPECT_EQ(row.name, "シェークハンドA");
  EXPECT_EQ(row.power, (std::vector<float>{1.0f, 1.1f, 1.1f}));
  EXPECT_EQ(row.eulerAngles, engine::Vector3(130, -75, 130));
  EXPECT_EQ(row.message, "まずはここから練習開始！\n基本から練習しよう！");
  EXPECT_EQ(GameDataParams::GetRacketData(1), GameDataParams::RacketData());
  EXPECT_EQ(GameDataParams::GetRacketData(-1), GameDataParams::RacketData());
  EXPECT_TRUE(GameDataParams::GetRacketData(1).name.empty());
}

TEST(GameDataParamsTest, LayerAndDeskNamesResolveWithTheirFallbacks) {
  EXPECT_EQ(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_BALL), 8);
  EXPECT_EQ(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_INVISIBLE_CHARA), 22);
  EXPECT_EQ(GameDataParams::ConvertLayerNo("NoSuchLayer"), -1);
  EXPECT_TRUE(GameDataParams::IsLayer(13, GameDataParams::LAYER_CHARACTER));
  // An unknown layer name converts to -1, yet -1 must not count as being on that layer, or a
  // mistyped name would match an equally invalid number.
  EXPECT_FALSE(GameDataParams::IsLayer(-1, "NoSuchLayer"));
  // 55 has a desk of its own, while its neighbour 54 answers Desk_0.
  EXPECT_EQ(GameDataParams::arraySingleModeDeskString(55), "Desk_3");
  EXPECT_EQ(GameDataParams::arraySingleModeDeskString(54), "Desk_0");
}
