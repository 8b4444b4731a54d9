/*
 * Pins the static save interface to its key names, defaults, caps and flushes, using a preference
 * store held in memory. Tests either write through a setter and read the raw key with Stored, or
 * plant a raw value and read it through a getter. The fixture replaces the catalogue queries with
 * fixed counts and clears GameSaveData's static memory before and after each test. Key names and
 * stored numbers are spelled out because a change to them would leave existing saves unread.
 */
#include "data/save/GameSaveData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/catalogue/CatalogueQueries.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Color = GameSaveData::BAT_COLOR_TYPE;

class GameSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GameSaveData keeps part of its state in static memory, outside the store, so a fresh store
    // alone would not give a fresh start.
    GameSaveData::ResetMemory();
    CatalogueQueries queries;
    // Fixed counts keep the tests independent of the real catalogues; list sizes such as the 155
    // uniforms below come from here.
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    queries.batNum = [] { return 35; };
    // Balls 0 to 3 are slow, normal, fast, and the MAX type.
    queries.ballSpeedType = [](int ballNo) { return ballNo % 4; };
    CatalogueQueries::Install(queries);
  }
  void TearDown() override {
    CatalogueQueries::Reset();
    GameSaveData::ResetMemory();
  }

  // INT_MIN marks a key that was never written, so a missing key cannot pass for a stored 0.
  int Stored(const char* key) { return store.GetInt(key, INT_MIN); }

  engine::MemoryPreferenceStore store;
  // Declared after store so that it is built after it and destroyed before it; the global store
  // never points at a dead object.
  engine::PreferenceStore::Scoped scoped{store};
};

TEST_F(GameSaveDataTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(GameSaveData::GetSelectPointNum(), 5);
  EXPECT_EQ(GameSaveData::GetSelectSetNum(), 1);
  EXPECT_EQ(GameSaveData::GetSelectArea(), 0);
  // With nothing stored the ball is number 2, not 0, which is why the speed below is the fast one.
  EXPECT_EQ(GameSaveData::GetSelectBallNo(0), 2);
  EXPECT_FLOAT_EQ(GameSaveData::GetSelectBallSpeedMag(0), 1.15f);  // ball 2 is fast
  EXPECT_EQ(GameSaveData::GetSelectItemNo(), 0);
  EXPECT_EQ(GameSaveData::GetSelectUniformNo(1), 0);
  EXPECT_EQ(GameSaveData::GetSelectFormationNo(), 0);
  EXPECT_EQ(GameSaveData::GetTeamStatus(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(GameSaveData::GetCharaControlAssist());
  EXPECT_TRUE(GameSaveData::GetTutorial());
  EXPECT_EQ(GameSaveData::GetRecordScore(), GameSaveData::NOT_PLAY_SCORE);
  EXPECT_EQ(GameSaveData::GetPlayersName(0, 0), "名無し");

  for (int n = 0; n < 4; ++n) {
    // The first four uniforms and formations start with four copies each, one for each of four
    // players' worth of stock; from index 4 on the default is 0.
    EXPECT_EQ(GameSaveData::GetUniformHaveNum(n), 4);
    EXPECT_EQ(GameSaveData::GetFormationHaveNum(n), 4);
  }
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(4), 0);
  EXPECT_FALSE(GameSaveData::IsUnlockFormation(4));
  // Counts the kinds owned, not the copies: four uniforms with four copies each give 4, not 16.
  EXPECT_EQ(GameSaveData::GetNumUnlockUniform(), 4);
  EXPECT_EQ(GameSaveData::GetItemHaveNum(0), 99);
  EXPECT_EQ(GameSaveData::GetItemHaveNum(1), 0);
  EXPECT_EQ(GameSaveData::GetNumUnlockItem(), 1);
  EXPECT_EQ(GameSaveData::GetBatHaveNum(0), 20);
  EXPECT_EQ(GameSaveData::GetBatHaveNum(1), 16);
  // The starting stock of 16 belongs to the default colour; other colours of the same bat begin at
  // 0.
  EXPECT_EQ(GameSaveData::GetBatHaveNum(1, Color::COLOR_1), 0);
  EXPECT_EQ(GameSaveData::GetNumUnlockBat(), 2);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
  EXPECT_EQ(GameSaveData::GetTeamStatusPoint(), 12);

  // The getters supply defaults without storing them. One that wrote its default back would show
  // up here.
  EXPECT_EQ(store.Dump(), "");
  EXPECT_EQ(store.SaveCount(), 0);
}

TEST_F(GameSaveDataTest, PerModeSettingsUseTheCurrentModeForNone) {
  engine::Log::Capture log;
  // Sets the current mode, which the calls without a mode argument then use. TOURNAMENT is 6,
  // hence the suffix of the keys below.
  GameSaveData::SetSelectMainGameMode(Mode::TOURNAMENT);
  GameSaveData::SetSelectPointIndex(2);
  GameSaveData::SetSelectSetNumIndex(1);
  GameSaveData::SetSelectArea(-1);

  EXPECT_EQ(Stored("PREF_POINT_SETTING6"), 2);
  EXPECT_EQ(Stored("PREF_SET_SETTING6"), 1);
  EXPECT_EQ(Stored("PREF_SELECT_AREA6"), -1);
  // The stored value is an index, not the points themselves: index 2 means 25 points. Passing true
  // returns the index.
  EXPECT_EQ(GameSaveData::GetSelectPointNum(), 25);
  EXPECT_EQ(GameSaveData::GetSelectPointNum(true), 2);
  EXPECT_EQ(GameSaveData::GetSelectSetNum(), 3);
  EXPECT_EQ(GameSaveData::GetSelectArea(), -1);
  // SINGLE has its own key, still unwritten, so it gives the default of 5 whatever the tournament
  // has stored.
  EXPECT_EQ(GameSaveData::GetSelectPointNum(false, Mode::SINGLE), 5);
  EXPECT_TRUE(log.Contains("ポイントインデックス保存:2"));
  EXPECT_TRUE(log.Contains("ポイント数取得:25"));
  EXPECT_TRUE(log.Contains("セット数取得:3"));
}

TEST_F(GameSaveDataTest, BallKeysTakeTheModeNumberAsGiven) {
  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  // Unlike the settings above, NONE is not replaced by the current mode: its own number, 10,
  // becomes the key's suffix and the MULTI key stays absent.
  GameSaveData::SetSelectBallNo(5, static_cast<int>(Mode::NONE));
  EXPECT_EQ(Stored("SELECT_BALL_NO10"), 5);
  EXPECT_FALSE(store.HasKey("SELECT_BALL_NO1"));
  EXPECT_EQ(GameSaveData::GetSelectBallNo(10), 5);
  // The stubbed speed type is the number modulo 4: 5 gives 1, normal, and ball 4 below gives 0,
  // slow.
  EXPECT_FLOAT_EQ(GameSaveData::GetSelectBallSpeedMag(10), 1.0f);  // ball 5: normal
  GameSaveData::SetSelectBallNo(4, 1);
  EXPECT_FLOAT_EQ(GameSaveData::GetSelectBallSpeedMag(1), 0.8f);
}

TEST_F(GameSaveDataTest, PerPlayerKeysHaveNoSuffixForPlayerMinusOne) {
  GameSaveData::SetSelectItemNo(3, -1);
  GameSaveData::SetSelectItemNo(4, 1);
  GameSaveData::SetSelectUniformNo(7, 0);
  GameSaveData::SetSelectFormationNo(2);
  EXPECT_EQ(Stored("SELECT_ITEM_NO"), 3);
  EXPECT_EQ(Stored("SELECT_ITEM_NO1"), 4);
  EXPECT_EQ(Stored("SELECT_UNIFORM_NO0"), 7);
  EXPECT_EQ(Stored("SELECT_FORMATION_NO"), 2);

  int saves = store.SaveCount();
  const std::array<int, 4> status = {1, 2, 3, 4};
  GameSaveData::SetTeamStatus(status, 1);
  EXPECT_EQ(store.SaveCount(), saves + 1);
  // The first digit is the index of the status value and the second the player: 01 is value 0 of
  // player 1, and 31 is value 3 of the same player.
  EXPECT_EQ(Stored("SELECT_TEAM_STATUS01"), 1);
  EXPECT_EQ(Stored("SELECT_TEAM_STATUS11"), 2);
  EXPECT_EQ(Stored("SELECT_TEAM_STATUS21"), 3);
  EXPECT_EQ(Stored("SELECT_TEAM_STATUS31"), 4);

  std::array<int, 4> read = GameSaveData::GetTeamStatus(1);
  EXPECT_EQ(read, status);
  // The getter hands out a copy, so changing it must not reach the stored values.
  read[0] = 9;
  EXPECT_EQ(GameSaveData::GetTeamStatus(1)[0], 1);
}

// Each case runs one setter and compares the number of flushes, so saving twice fails as much as
// not saving. The cases share one store and run in order.
TEST_F(GameSaveDataTest, OnlyTheSettersThatFlushSave) {
  struct Case {
    const char* what;
    std::function<void()> write;
    bool saves;
  };
  const std::array<int, 4> status = {1, 1, 1, 1};
  const std::vector<Case> cases = {
      {"point index", [] { GameSaveData::SetSelectPointIndex(1); }, false},
      {"set index", [] { GameSaveData::SetSelectSetNumIndex(1); }, false},
      {"area", [] { GameSaveData::SetSelectArea(3); }, true},
      {"area, no save", [] { GameSaveData::SetSelectArea(3, Mode::NONE, false); }, false},
      {"ball, no save", [] { GameSaveData::SetSelectBallNo(1, 0, false); }, false},
      {"item", [] { GameSaveData::SetSelectItemNo(1); }, true},
      {"team status, no save", [&] { GameSaveData::SetTeamStatus(status, -1, false); }, false},
      {"control assist", [] { GameSaveData::SetCharaControlAssist(false); }, true},
      {"tutorial", [] { GameSaveData::SetTutorial(true); }, true},
      {"network result", [] { GameSaveData::SetNetworkResult(1); }, true},
      {"suspend data", [] { GameSaveData::SetSuspendData("x"); }, true},
      {"suspend area", [] { GameSaveData::SetSuspendAreaObj("y"); }, true},
      {"cpu strength", [] { GameSaveData::SetCpuStrength(GameDataParams::AiStrength::STRONG); }, true},
      {"cpu strength, no save", [] { GameSaveData::SetCpuStrength(2, false); }, false},
      {"uniform add, no save", [] { GameSaveData::AddUniformHaveNum(9, 1, false); }, false},
      {"item add", [] { GameSaveData::AddItemHaveNum(2, 1); }, true},
      {"points add, no save", [] { GameSaveData::AddHavePoint(10, false); }, false},
      {"points spend", [] { GameSaveData::ReduceHavePoint(5); }, true},
      {"status budget add, no save", [] { GameSaveData::AddTeamStatusPoint(1, false); }, false},
      {"status budget set", [] { GameSaveData::SetTeamStatusPoint(20); }, true},
  };
  for (const Case& c : cases) {
    int before = store.SaveCount();
    c.write();
    EXPECT_EQ(store.SaveCount() - before, c.saves ? 1 : 0) << c.what;
  }
  // The last strength was written without a flush, yet it reads back at once: saving affects
  // persistence, not what the getters see.
  EXPECT_EQ(GameSaveData::GetCpuStrength(), 2);
}

TEST_F(GameSaveDataTest, OwnedCountsAreCapped) {
  GameSaveData::SetUniformHaveNum(10, 2);
  // 2 + 3 would be 5, but adding stops at 4.
  GameSaveData::AddUniformHaveNum(10, 3);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(10), 4);
  // The default counts as stock: uniform 2 was never written, so the sum starts from 4 and the
  // capped result is then stored.
  GameSaveData::AddUniformHaveNum(2, 1);
  EXPECT_EQ(Stored("IS_UNIFORM_UNLOCK2"), 4);
  GameSaveData::SetUniformHaveNum(50, 0);
  EXPECT_FALSE(GameSaveData::IsUnlockUniform(50));
  // Setting a uniform count has no cap, so 7 stays 7. The next add caps the whole sum, 7 + 1, and
  // so brings the count down to 4.
  GameSaveData::SetUniformHaveNum(50, 7);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(50), 7);
  GameSaveData::AddUniformHaveNum(50, 1);
  EXPECT_EQ(GameSaveData::GetUniformHaveNum(50), 4);
  // A plain int sum would overflow as soon as the owned count is above 0; the result has to be the
  // cap whatever the amount added.
  GameSaveData::AddFormationHaveNum(4, INT_MAX);
  EXPECT_EQ(Stored("IS_FORMATION_UNLOCK4"), 4);

  GameSaveData::AddItemHaveNum(0, 5);
  EXPECT_EQ(Stored("IS_ITEM_UNLOCK0"), 99);
  // Items differ from uniforms in that setting caps as well: 150 is stored as 99.
  GameSaveData::SetItemHaveNum(3, 150);
  EXPECT_EQ(Stored("IS_ITEM_UNLOCK3"), 99);
  // Unlocking writes a count of 1 over whatever was there, so the 99 copies are replaced, not
  // kept.
  GameSaveData::SetUnlockItem(3, true);
  EXPECT_EQ(Stored("IS_ITEM_UNLOCK3"), 1);
  GameSaveData::AddItemHaveNum(3, -2);  // no floor on adding
  EXPECT_EQ(Stored("IS_ITEM_UNLOCK3"), -1);

  // Bat 0 starts at 20, so adding 30 would give 50; bats stop at 36.
  GameSaveData::AddBatHaveNum(0, 30);
  EXPECT_EQ(Stored("IS_CLUB_UNLOCK0_COLOR_0"), 36);
  GameSaveData::SetUnlockBat(4, true, true, Color::COLOR_2);
  EXPECT_EQ(Stored("IS_CLUB_UNLOCK4_COLOR_2"), 1);
  EXPECT_EQ(GameSaveData::GetUnlockBatOtherColorNum(4), 1);
  // Bats 0 and 1 are owned by default, and bat 4 counts although it is owned only in another
  // colour.
  EXPECT_EQ(GameSaveData::GetNumUnlockBat(), 3);

  GameSaveData::SetTeamStatusPoint(39);
  // 39 + 5 would be 44 and is held at 40. Setting the budget directly is not capped, as the 60
  // below shows.
  GameSaveData::AddTeamStatusPoint(5);
  EXPECT_EQ(Stored("PREF_TEAM_STATUS_POINT"), 40);
  GameSaveData::SetTeamStatusPoint(60);
  EXPECT_EQ(Stored("PREF_TEAM_STATUS_POINT"), 60);
}

TEST_F(GameSaveDataTest, PointBalanceStaysWithinItsBoundsWithoutOverflow) {
  GameSaveData::SetHavePoint(9999999);
  GameSaveData::AddHavePoint(100);
  EXPECT_EQ(Stored("HAVE_POINT"), 9999999);
  // The balance is already at its top, so a 32-bit sum with INT_MAX would wrap to a negative
  // number before it could be capped.
  GameSaveData::AddHavePoint(INT_MAX);
  EXPECT_EQ(Stored("HAVE_POINT"), 9999999);

  GameSaveData::SetHavePoint(50);
  GameSaveData::ReduceHavePoint(100);
  EXPECT_EQ(Stored("HAVE_POINT"), 0);
  GameSaveData::ReduceHavePoint(INT_MAX);
  EXPECT_EQ(Stored("HAVE_POINT"), 0);

  GameSaveData::SetHavePoint(INT_MAX);
  EXPECT_EQ(Stored("HAVE_POINT"), 9999999);
  // Setting limits the balance from above only; the floor of 0 belongs to spending.
  GameSaveData::SetHavePoint(-5);
  EXPECT_EQ(Stored("HAVE_POINT"), -5);

  // A balance damaged outside the game still sums without wrapping.
  store.SetInt("HAVE_POINT", INT_MAX);
  GameSaveData::AddHavePoint(INT_MAX);
  EXPECT_EQ(Stored("HAVE_POINT"), 9999999);
}

TEST_F(GameSaveDataTest, NegativeCreditsAndSpendsAreRefused) {
  GameSaveData::SetHavePoint(300);
  int saves = store.SaveCount();
  engine::Log::Capture log;
  // A negative credit would work as a spend and a negative spend as a credit. Each is turned away
  // with one log line, no change and no flush.
  GameSaveData::AddHavePoint(-200);
  GameSaveData::ReduceHavePoint(-200);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 300);
  EXPECT_EQ(store.SaveCount(), saves);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(GameSaveDataTest, StoredIndicesOutsideTheirTablesReadAsTheFirstEntry) {
  store.SetInt("PREF_POINT_SETTING0", 7);
  store.SetInt("PREF_SET_SETTING0", -3);
  store.SetInt("SELECT_CHARACTER", 42);
  EXPECT_EQ(GameSaveData::GetSelectPointNum(), 5);
  // For the set count, even the index form checks the range: the stored -3 comes back as 0.
  EXPECT_EQ(GameSaveData::GetSelectSetNum(true), 0);
  EXPECT_EQ(GameSaveData::GetSelectCharacter(), GameSaveData::CharacterType::GIRL);
  GameSaveData::SetSelectMatchTimeIndex(9);
  EXPECT_EQ(GameSaveData::GetSelectMatchTimeNum(), 5);
  // The match time index is returned as stored, while the number of minutes or the like falls back
  // to the first entry.
  EXPECT_EQ(GameSaveData::GetSelectMatchTimeNum(true), 9);
}

TEST_F(GameSaveDataTest, RecordScoreStoresTheFirstScoreThenOnlyLowerOnes) {
  // The unplayed marker does not count as a score to beat, so the first score is taken whatever it
  // is. After that an equal score is no record.
  EXPECT_TRUE(GameSaveData::UpdateRecordScore(40));
  EXPECT_EQ(Stored("RECORD_SCORE"), 40);
  EXPECT_FALSE(GameSaveData::UpdateRecordScore(40));
  EXPECT_FALSE(GameSaveData::UpdateRecordScore(55));
  int saves = store.SaveCount();
  EXPECT_TRUE(GameSaveData::UpdateRecordScore(12, false));
  EXPECT_EQ(GameSaveData::GetRecordScore(), 12);
  EXPECT_EQ(store.SaveCount(), saves);
}

TEST_F(GameSaveDataTest, UseCountsSumOverTheFourSchools) {
  // Resetting also sizes the lists from the catalogue count, so it comes before the first add.
  GameSaveData::ResetUniformUseNumList();
  const std::array<int, 4> uniforms = {5, 5, 7, 5};
  for (int school = 0; school < 4; ++school) GameSaveData::AddUniformUseNumList(school, uniforms[school]);
  // Uniform 5 is used by schools 0, 1 and 3, so the sum over the schools is 3.
  EXPECT_EQ(GameSaveData::GetUniformUseNumList(5), 3);
  EXPECT_EQ(GameSaveData::GetUniformUseNumList(7), 1);
  EXPECT_EQ(GameSaveData::GetUniformUseNumList()[0].size(), 155u);
  GameSaveData::ResetUniformUseNumList();
  EXPECT_EQ(GameSaveData::GetUniformUseNumList(5), 0);

  // The item records are sized by hand here, without the reset; 22 matches the stubbed item count.
  for (auto& record : GameSaveData::GetItemUseNumList()) record.Init(22);
  GameSaveData::SetItemUseNumList(0, 3);
  GameSaveData::SetItemUseNumList(2, 3);
  GameSaveData::SetItemUseNumList(4, 3);   // no such school: ignored
  GameSaveData::SetItemUseNumList(1, -1);  // no such item: ignored
  EXPECT_EQ(GameSaveData::GetItemUseNum(3), 2);
  // Resetting clears the counts but keeps the lists at full length, so later indices stay valid.
  GameSaveData::ResetItemUseNumList();
  EXPECT_EQ(GameSaveData::GetItemUseNum(3), 0);
  EXPECT_EQ(GameSaveData::GetItemUseNumList(0).itemUseNumList.size(), 22u);

  GameSaveData::AddFormationUseNumList(3, 2);
  EXPECT_EQ(GameSaveData::GetFormationUseNumList(2), 1);
}

TEST_F(GameSaveDataTest, SchoolEditValuesShareTheirPlayers) {
  auto player = std::make_shared<SchoolData::CharacterData>(SchoolData::CharacterData{"山田太郎", 4, 0});
  const std::array<std::shared_ptr<SchoolData::CharacterData>, 1> players = {player};
  GameSaveData::SetSchoolEditSelectCharaData(players);
  // Changed after the call on purpose: the save data holds the same player object, so the edit is
  // visible through it.
  player->uniformNumber = 9;
  EXPECT_EQ(GameSaveData::GetSchoolEditSelectCharaData()[0]->uniformNumber, 9);
  // One player was passed, so the remaining places are empty pointers and callers must check for
  // null.
  EXPECT_EQ(GameSaveData::GetSchoolEditSelectCharaData()[1], nullptr);

  const std::array<int, 6> many = {1, 2, 3, 4, 5, 6};
  // Six values go in and four are kept; the surplus is dropped without an error.
  GameSaveData::SetSchoolEditTeamStatus(many);
  EXPECT_EQ(GameSaveData::GetSchoolEditTeamStatus(), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(GameSaveDataTest, MatchChoicesStayInMemory) {
  GameSaveData::SetIsVsCpu(false);
  EXPECT_EQ(GameSaveData::GetPlayerNum(), 2);
  EXPECT_EQ(GameSaveData::GetCpuNum(), 0);
  GameSaveData::SetCpuTacticsType(2);
  EXPECT_TRUE(GameSaveData::CheckCpuTacticsType(GameDataParams::AiTacticsType::PRUDENCE));
  GameSaveData::SetCpuTacticsType(9);  // no such tactics: unchanged
  EXPECT_EQ(GameSaveData::GetCpuTacticsType(), 2);
  // None of these choices may reach the store, so they last only as long as the static memory.
  EXPECT_EQ(store.Dump(), "");
}

}  // namespace
