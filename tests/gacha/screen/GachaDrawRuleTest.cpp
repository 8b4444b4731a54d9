/*
 * Scripts the draw's random rolls and checks which prize, rare flag, balance and saved counts come
 * out. Each test sets a balance in GameSaveData, queues integers through Rolls and then calls
 * Draw1Time or Draw5Time, so the queue has to match, number for number, the rolls that the draw
 * takes. Save data, catalogue counts and the random queue are global, which is why the fixture
 * resets them before and after each test.
 */
#include "gacha/screen/GachaDrawRule.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/catalogue/CatalogueQueries.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Type = GachaDrawRule::GetItemType;
using Rarity = GameDataParams::Rarity;

// Small pools with numbers that tell the rolls apart: items by rarity, uniforms, formations.
GachaDrawRule::Pools SmallPools() {
  GachaDrawRule::Pools pools;
  // The rows run normal, rare, super rare, and the last roll of an item draw is an index into the
  // chosen row: index 1 in the super rare row is item 10.
  pools.items = {{{1, 2}, {5, 6}, {9, 10}}};
  pools.uniforms = {4, 5, 40};
  pools.formations = {4};
  return pools;
}

class GachaDrawRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSaveData::ResetMemory();
    // Fixed counts stand in for the real catalogue. The prize numbers in the pools, up to item 10,
    // uniform 40 and formation 4, must stay inside them.
    CatalogueQueries queries;
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    queries.batNum = [] { return 35; };
    CatalogueQueries::Install(queries);
    engine::Random::ClearQueued();
  }
  void TearDown() override {
    // A roll left over by one test would be taken as the first roll of the next and shift its
    // whole sequence.
    engine::Random::ClearQueued();
    CatalogueQueries::Reset();
    GameSaveData::ResetMemory();
  }
  static void Rolls(std::initializer_list<int> rolls) {
    for (int roll : rolls) engine::Random::QueueInt(roll);
  }

  // Declaration order matters: the scope refers to the store, so the store must be built before it
  // and destroyed after it.
  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped{store};
  GachaDrawRule rule{SmallPools()};
};

// A single draw costs 500 and a five-fold draw 2200. Each price is tried exactly and one point
// short, so 2199 must stay 2199.
TEST_F(GachaDrawRuleTest, PriceEdgesSpendExactlyOrDrawNothing) {
  struct Case {
    int balance;
    bool five;
    bool drawn;
    int left;
  };
  for (Case c : {Case{500, false, true, 0}, Case{499, false, false, 499}, Case{2200, true, true, 0},
                 Case{2199, true, false, 2199}}) {
    SCOPED_TRACE(std::to_string(c.balance));
    GameSaveData::SetHavePoint(c.balance);
    GachaDrawRule draw{SmallPools()};
    // Enough rolls for five prizes, whichever draw runs; what a single or a refused draw leaves
    // over is dropped right after it.
    for (int i = 0; i < 5; ++i) Rolls({0, 50, 50, 0});  // an item each time
    bool drawn = c.five ? draw.Draw5Time(false, false) : draw.Draw1Time(false);
    engine::Random::ClearQueued();
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(draw.hasDrawn, c.drawn);
    EXPECT_EQ(GameSaveData::GetHavePoint(), c.left);
    // The fallback of -1 equals no expected balance, so a key that was never written fails here.
    EXPECT_EQ(store.GetInt("HAVE_POINT", -1), c.left);
  }
}

TEST_F(GachaDrawRuleTest, FreePlayTakesNothingWhateverTheBalance) {
  // 0 shows that free play needs no money, 600 that it takes none even when the price of 500 could
  // be paid.
  for (int balance : {0, 600}) {
    GameSaveData::SetHavePoint(balance);
    Rolls({0, 50, 50, 0});
    EXPECT_TRUE(rule.Draw1Time(true));
    EXPECT_EQ(GameSaveData::GetHavePoint(), balance);
  }
}

TEST_F(GachaDrawRuleTest, KindAndRarityRollsFollowTheirBounds) {
  struct Case {
    std::initializer_list<int> rolls;  // kind, then the kind's rolls, then the pool index
    Type type;
    int number;
    Rarity rarity;
    bool rare;
  };
  // The kind roll gives an item up to 60, a uniform from 61 to 93 and a formation from 94. An item
  // whose r1 is 10 or less takes no r2, so its list is one roll shorter. A uniform is rare when
  // its second roll is 30 and no longer at 31. The rarity column is compared for items only.
  const Case cases[] = {
      {{60, 10, 1}, Type::ITEM, 10, Rarity::SUPER_RARE, true},    // r1 = 10: the rare production
      {{60, 11, 9, 0}, Type::ITEM, 9, Rarity::SUPER_RARE, false},  // r1 = 11, r2 = 9: no production
      {{0, 11, 29, 1}, Type::ITEM, 6, Rarity::RARE, false},
      {{0, 11, 30, 0}, Type::ITEM, 1, Rarity::NORMAL, false},
      {{61, 30, 2}, Type::UNIFORM, 40, Rarity::NORMAL, true},
      {{93, 31, 0}, Type::UNIFORM, 4, Rarity::NORMAL, false},
      {{94, 0}, Type::FORMATION, 4, Rarity::NORMAL, false},
      {{99, 0}, Type::FORMATION, 4, Rarity::NORMAL, false},
  };
  GameSaveData::SetHavePoint(100000);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    // A new rule for each case, so that a field left from the previous prize cannot satisfy the
    // checks.
    GachaDrawRule draw{SmallPools()};
    Rolls(c.rolls);
    ASSERT_TRUE(draw.Draw1Time(false));
    EXPECT_EQ(draw.getItemType, c.type);
    EXPECT_EQ(draw.isRareDecision, c.rare);
    for (bool rare : draw.isRareDecisionList) EXPECT_EQ(rare, c.rare);
    switch (c.type) {
      case Type::ITEM:
        EXPECT_EQ(draw.getItemNo, c.number);
        EXPECT_EQ(draw.rarity, c.rarity);
        break;
      case Type::UNIFORM: EXPECT_EQ(draw.getUniformNo, c.number); break;
      default: EXPECT_EQ(draw.getFormationNo, c.number); break;
    }
  }
  // Every prize above was added and saved with its draw.
  EXPECT_EQ(store.GetInt("IS_ITEM_UNLOCK10", 0), 1);
  EXPECT_EQ(store.GetInt("IS_UNIFORM_UNLOCK40", 0), 1);
  // The last two cases both land on formation 4, so its count is 2 where the others are 1.
  EXPECT_EQ(store.GetInt("IS_FORMATION_UNLOCK4", 0), 2);
}

TEST_F(GachaDrawRuleTest, FiveFoldDrawKeepsEachPrizeAndItsRareFlag) {
  GameSaveData::SetHavePoint(2200);
  // Flushes the balance set above, so that the save counted below can only come from the draw.
  store.Save();
  const int saves = store.SaveCount();
  // By prize: 0, 50, 50, 0 is item 1; 61, 31, 1 is uniform 5; 94, 0 is formation 4; 61, 30, 2 is
  // uniform 40 and rare; 0, 50, 50, 1 is item 2.
  Rolls({0, 50, 50, 0, 61, 31, 1, 94, 0, 61, 30, 2, 0, 50, 50, 1});
  ASSERT_TRUE(rule.Draw5Time(false, false));
  // The price and all five prizes reach the disk in one Save: a kill between two saves would
  // otherwise keep the payment without the prizes.
  EXPECT_EQ(store.SaveCount(), saves + 1);
  EXPECT_FALSE(store.HasUnsavedChanges());
  auto saved = [&](const std::string& key) {
    auto it = store.SavedValues().find(key);
    return it != store.SavedValues().end() ? std::get<int>(it->second) : -1;
  };
  EXPECT_EQ(saved("HAVE_POINT"), 0);
  EXPECT_EQ(saved("IS_UNIFORM_UNLOCK40"), 1);
  EXPECT_EQ(saved("IS_FORMATION_UNLOCK4"), 1);
  EXPECT_TRUE(rule.isFive);
  EXPECT_TRUE(rule.isRareDecision);
  // One rare prize is enough to set isRareDecision for the whole draw, while the list marks only
  // its own slot, index 3.
  EXPECT_EQ(rule.isRareDecisionList, (std::array<bool, 5>{false, false, false, true, false}));
  const std::array<std::pair<Type, int>, 5> expected{
      {{Type::ITEM, 1}, {Type::UNIFORM, 5}, {Type::FORMATION, 4}, {Type::UNIFORM, 40}, {Type::ITEM, 2}}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(rule.getItemFive[i].itemType, expected[i].first) << i;
    EXPECT_EQ(rule.getItemFive[i].itemNo, expected[i].second) << i;
    EXPECT_EQ(rule.getItemFive[i].isRare, rule.isRareDecisionList[i]) << i;
  }
}

TEST_F(GachaDrawRuleTest, FiveFoldDrawWithoutARarePrizeLeavesTheProductionOffUnlessForced) {
  // Pays for exactly two five-fold draws of 2200.
  GameSaveData::SetHavePoint(4400);
  for (int i = 0; i < 5; ++i) Rolls({0, 50, 50, 0});
  ASSERT_TRUE(rule.Draw5Time(false, false));
  EXPECT_FALSE(rule.isRareDecision);
  for (bool rare : rule.isRareDecisionList) EXPECT_FALSE(rare);

  for (int i = 0; i < 5; ++i) Rolls({0, 50, 50, 0});
  // The same rolls as before, so the forced flag alone turns all five entries on.
  ASSERT_TRUE(rule.Draw5Time(false, true));
  EXPECT_TRUE(rule.isRareDecision);
  for (bool rare : rule.isRareDecisionList) EXPECT_TRUE(rare);
}

TEST_F(GachaDrawRuleTest, SingleDrawIgnoresTheForcedRareFlag) {
  // The forced flag belongs to the five-fold draw only; a single draw has no argument for it.
  GameSaveData::SetHavePoint(500);
  Rolls({0, 50, 50, 0});
  ASSERT_TRUE(rule.Draw1Time(false));
  EXPECT_FALSE(rule.isRareDecision);
}

TEST_F(GachaDrawRuleTest, APrizeAtItsCapIsShownAndStaysAtTheCap) {
  GameSaveData::SetHavePoint(1000);
  GameSaveData::SetItemHaveNum(1, 99);
  GameSaveData::SetUniformHaveNum(4, 4);
  // Two draws in one queue: four rolls for item 1, then three for uniform 4, whose 50 is over the
  // rare bound.
  Rolls({0, 50, 50, 0, 61, 50, 0});
  ASSERT_TRUE(rule.Draw1Time(false));
  EXPECT_EQ(rule.getItemNo, 1);
  ASSERT_TRUE(rule.Draw1Time(false));
  EXPECT_EQ(rule.getUniformNo, 4);
  EXPECT_EQ(GameSaveData::GetItemHaveNum(1), 99);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(4), 4);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
}

TEST_F(GachaDrawRuleTest, AnEmptyPoolRefusesTheDrawBeforeAnythingIsSpent) {
  // A default Pools holds no prizes. The balance below covers the price, so the empty pool is the
  // only reason left to refuse.
  GachaDrawRule::Pools empty;
  EXPECT_FALSE(empty.Complete());
  GameSaveData::SetHavePoint(500);
  GachaDrawRule draw{empty};
  EXPECT_FALSE(draw.Draw1Time(false));
  EXPECT_EQ(GameSaveData::GetHavePoint(), 500);  // nothing is spent on a draw that cannot land
}

}  // namespace
