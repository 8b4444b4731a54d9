/*
 * Checks how SchoolData finds the team record behind a side of the match, given the player index
 * and the game mode. The fixture gives the records different school names, so a returned name
 * shows which record was reached. Selected numbers 0 to 3 mean the player's own teams and 4 the
 * generated one for that side. Selections are cached in static state over the preference store, so
 * both are replaced or reset around each test.
 */
#include "data/school/SchoolSideLookup.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/catalogue/CatalogueQueries.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Type = SchoolTeamStore::DataType;

class SideLookupTest : public ::testing::Test {
 protected:
  // The resets come first because they clear the static records and selections that an earlier
  // test may have left; the names are then written into fresh records.
  void SetUp() override {
    SchoolData::Unload();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
    for (int school = 0; school < 4; ++school) SchoolData::SetSchoolName(school, "自校" + std::to_string(school) + "高校");
    SchoolData::SetSchoolName(0, "通信高校", Type::NETWORK_PROFILE);
    SchoolData::SetSchoolName(0, "相手高校", Type::BATTLE_OPPONENT);
    SchoolData::SetSchoolName(0, "大会高校", Type::TOURNAMENT_OWN);
    SchoolData::GetEnemySchoolData().schoolName = "CPU高校";
    SchoolData::GetLeaveSchoolData(0).schoolName = "お任せ0";
    SchoolData::GetLeaveSchoolData(1).schoolName = "お任せ1";
  }
  void TearDown() override {
    SchoolData::Unload();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
    GameSaveData::selectMainGameMode = Mode::SINGLE;
  }
  std::string Side(int player, Mode mode) { return SchoolData::GetCommonSchoolName(player, false, mode); }

  // The store is declared before the scope that refers to it, so it is built first and destroyed
  // last. Both exist before SetUp and outlast TearDown, which keeps the resets away from real
  // preferences.
  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped{store};
};

TEST_F(SideLookupTest, EachModeFindsItsSchools) {
  // Different selections on the two sides expose a mix-up. SINGLE ignores the selection of side 1
  // and takes the CPU team, ROOM_MATCH uses the selection of side 0 for both sides, and the last
  // two modes use the player index itself as team number.
  SchoolData::SetSelectSchoolNo(2, 0);
  SchoolData::SetSelectSchoolNo(4, 1);
  struct Case {
    Mode mode;
    const char* side0;
    const char* side1;
  };
  const Case cases[] = {
      {Mode::SINGLE, "自校2高校", "CPU高校"},
      {Mode::MULTI, "自校2高校", "お任せ1"},
      {Mode::TUTORIAL, "自校2高校", "お任せ1"},
      {Mode::SCHOOL_EDIT, "自校2高校", "お任せ1"},
      {Mode::RANDOM_MATCH, "自校2高校", "お任せ1"},
      {Mode::ROOM_MATCH, "自校2高校", "自校2高校"},
      {Mode::NETWORK, "通信高校", "相手高校"},
      {Mode::TOURNAMENT, "大会高校", "相手高校"},
      {Mode::MINI_GAME, "自校0高校", "自校1高校"},
      {Mode::GACHA, "自校0高校", "自校1高校"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(Side(0, c.mode), c.side0);
    EXPECT_EQ(Side(1, c.mode), c.side1);
  }
  SchoolData::SetSelectSchoolNo(4, 0);
  EXPECT_EQ(Side(0, Mode::SINGLE), "お任せ0");
  EXPECT_EQ(Side(0, Mode::MULTI), "お任せ0");
  // NONE follows the current mode.
  GameSaveData::selectMainGameMode = Mode::NETWORK;
  EXPECT_EQ(Side(1, Mode::NONE), "相手高校");
}

TEST_F(SideLookupTest, ChoicesAreReadOnceAndWrittenThrough) {
  EXPECT_EQ(SchoolData::GetSelectSchoolNo(0), 0);  // a fresh install reads own team 0
  EXPECT_EQ(SchoolData::GetSelectSchoolNo(), 0);
  // Even with false as the last argument, the number is in the store as soon as the call returns.
  SchoolData::SetSelectSchoolNo(3, 1, false);
  EXPECT_EQ(store.GetInt("PREF_SELECT_SCHOOL_NO_1"), 3);
  store.SetInt("PREF_SELECT_SCHOOL_NO_1", 1);  // the cache answers for the rest of the run
  EXPECT_EQ(SchoolData::GetSelectSchoolNo(1), 3);
  // Drops the cached 3 but leaves the store alone, so the next read finds the 1 written behind the
  // cache.
  SchoolData::ResetSelectSchoolNo();
  EXPECT_EQ(SchoolData::GetSelectSchoolNo(1), 1);
}

TEST_F(SideLookupTest, ShortNamesAndWinningPercentage) {
  SchoolData::SetSchoolName(0, "青空高校");      // 4 characters: the first 2
  SchoolData::SetSchoolName(1, "東西南北学園");  // 6 characters: the first 3
  SchoolData::SetSelectSchoolNo(0, 0);
  SchoolData::SetSelectSchoolNo(1, 1);
  EXPECT_EQ(SchoolData::GetCommonSchoolName(0, true, Mode::MULTI), "青空");
  EXPECT_EQ(SchoolData::GetCommonSchoolName(1, true, Mode::MULTI), "東西南");

  // Without any games the ratio would be 0 / 0, so an even 0.5 is returned instead. The next
  // record has 3 wins in 4 games, which gives 0.75.
  SchoolData::SetGameRecord(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(SchoolData::GetCommonWinningPercentage(0, Mode::MULTI), 0.5f);
  SchoolData::SetGameRecord(1, 3, 1, 0);
  EXPECT_FLOAT_EQ(SchoolData::GetCommonWinningPercentage(1, Mode::MULTI), 0.75f);
  // In SINGLE the ratio of side 1 still comes from its selected own team, although the school name
  // there comes from the CPU team.
  EXPECT_FLOAT_EQ(SchoolData::GetCommonWinningPercentage(1, Mode::SINGLE), 0.75f);
}

// A rival's record comes from the server and may hold any count.
TEST_F(SideLookupTest, WinningPercentageOfARecordAtTheIntegerMaximum) {
  // The sum of the three counts does not fit an int, and neither does INT_MAX + 1 in the second
  // record, so the total has to be formed in a wider type.
  SchoolData::SetGameRecord(0, INT_MAX, INT_MAX, INT_MAX, Type::BATTLE_OPPONENT);
  EXPECT_NEAR(SchoolData::GetCommonWinningPercentage(1, Mode::NETWORK), 1.0f / 3.0f, 1e-6f);
  SchoolData::SetGameRecord(0, INT_MAX, 1, 0, Type::BATTLE_OPPONENT);
  EXPECT_NEAR(SchoolData::GetCommonWinningPercentage(1, Mode::NETWORK), 1.0f, 1e-6f);
}

TEST_F(SideLookupTest, PlayerValuesComeFromTheSidesRecord) {
  // In SINGLE this selection must have no effect: every value below has to come from the CPU
  // record, which is edited in place through the reference.
  SchoolData::SetSelectSchoolNo(4, 1);
  auto& cpu = SchoolData::GetEnemySchoolData();
  cpu.characters[2]->name = "山田";
  cpu.characters[2]->uniformNumber = 17;
  cpu.teamStatus->statusParams = {3, 4, 5, 6};
  cpu.genderNo = 1;
  // Capturing must begin before the name is looked up, because the lookup itself writes the log
  // line.
  engine::Log::Capture log;
  EXPECT_EQ(SchoolData::GetCommonCharacterName(1, 2, Mode::SINGLE), "山田");
  EXPECT_TRUE(log.Contains("プレイヤー.1番 : 2番 = 山田"));
  EXPECT_EQ(SchoolData::GetCommonCharacterUniformNumber(1, 2, Mode::SINGLE), 17);
  EXPECT_EQ(SchoolData::GetCommonGenderType(1, Mode::SINGLE), SchoolTeamStore::GenderType::FEMALE);
  EXPECT_EQ(SchoolData::GetCommonTeamStatus(1, Mode::SINGLE), (StatusType{3, 4, 5, 6}));
  EXPECT_EQ(SchoolData::GetCommonCharaStatus(1, 2, Mode::SINGLE), (StatusType{3, 4, 5, 6}));  // no item bonus here
  // The store's own records are handed out, not copies.
  EXPECT_EQ(&SchoolData::GetCommonSchoolData(0, SchoolTeamStore::ParamType::ALL, Mode::MINI_GAME),
            &SchoolData::GetSchoolData(0));
}

}  // namespace
