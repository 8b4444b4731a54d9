/*
 * Grants tournament prizes and reads the resulting points, items and uniforms back from the save
 * data. A memory store replaces the real preferences for each test, so balances start from
 * nothing.
 */
#include "tournament/rewards/TournamentRewards.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Type = GameSaveData::TournamentType;

class TournamentRewardsTest : public ::testing::Test {
 protected:
  // Starts as true so that a national grant can be seen to clear it and a lower one to leave it.
  void SetUp() override { GameSaveData::SetTournamentPt(true); }
  // A national championship as the screen counts it before granting.
  void NationalWin() {
    // The count goes up before the grant, so the fifth win is granted with a count of five.
    GameSaveData::AddTournamentVictoryNum(1, Type::NATIONAL_COMPE);
    TournamentRewards::Grant(Type::NATIONAL_COMPE);
  }
  engine::MemoryPreferenceStore store;
  // Declared after the store, so it is destroyed first and does not outlive what it refers to.
  engine::PreferenceStore::Scoped scoped{store};
};

TEST_F(TournamentRewardsTest, LowerLevelsPayTheirPointsOnly) {
  TournamentRewards::Grant(Type::PREFECTURAL_COMPE);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 1000);
  TournamentRewards::Grant(Type::REGIONAL_COMPE);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 2500);
  EXPECT_TRUE(GameSaveData::IsTournamentPt());  // the next level follows tomorrow
  EXPECT_EQ(GameSaveData::GetItemHaveNum(21), 0);
}

TEST_F(TournamentRewardsTest, NationalWinsPayTheItemAndTheUniformsAtFiveAndTen) {
  for (int win = 1; win <= 10; ++win) {
    NationalWin();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 3000 * win);
    EXPECT_EQ(GameSaveData::GetItemHaveNum(21), win);
    EXPECT_FALSE(GameSaveData::IsTournamentPt());
    // Stays at one from the fifth win to the tenth: the uniform is not granted again.
    EXPECT_EQ(GameSaveData::GetUniformHaveNum(38), win >= 5 ? 1 : 0) << win;
    EXPECT_EQ(GameSaveData::GetUniformHaveNum(39), win >= 10 ? 1 : 0) << win;
  }
}

}  // namespace
