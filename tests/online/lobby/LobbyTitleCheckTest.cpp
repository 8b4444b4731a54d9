/*
 * Runs the lobby's title and win-point checks on an in-memory preference store and reads the
 * outcome back from that store. A test sets counts on a player record or in the save data, calls
 * the check with the fixture's visit flag, then looks at the open levels, the pending list, the
 * balance and the next win count due. Because the results stay in the store and in statics, a
 * table-driven test has to reset before each row, or titles opened by one row would show in the
 * next.
 */
#include "online/lobby/LobbyTitleCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueQueries.h"
#include "data/save/GameSaveData.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Type = OnlineUserData::ACHIEVE_TYPE;
using Tournament = GameSaveData::TournamentType;

// The title store and the save store on a fresh memory store, with the catalogues' real row
// counts (22 items, 155 uniforms). Out of the box item 0 and uniforms 0 to 3 are owned.
class LobbyTitleCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CatalogueQueries queries;
    queries.itemNum = [] { return 22; };
    queries.uniformNum = [] { return 155; };
    CatalogueQueries::Install(queries);
    Reset();
  }
  // The installed queries and the statics outlive the fixture object, so both are put back here
  // for whichever test runs next.
  void TearDown() override {
    CatalogueQueries::Reset();
    OnlineUserData::ResetStatics();
  }
  // A fresh device and record, for each case of a table.
  void Reset() {
    // With the keys gone, reads fall back to their defaults: an empty pending list and a first
    // point due at 20 wins.
    store.DeleteAll();
    OnlineUserData::ResetStatics();
    record = std::make_unique<OnlineUserData>();
    // The old record is freed by the line above, so the raw pointer has to be taken again at each
    // reset.
    myData = record.get();
    checkAchieveFlg = false;
  }

  // Which levels of a ladder are open, from level 0 up to `levels` - 1.
  static std::string Open(Type type, int levels) {
    // Gives one character per level with level 0 leftmost, so "110" means levels 0 and 1 are open
    // and level 2 is closed.
    std::string open;
    for (int level = 0; level < levels; ++level) open += OnlineUserData::CheckOpenAchieveType(type, level) ? '1' : '0';
    return open;
  }
  // The check changes the fixture's flag itself, so a second call without a reset counts as a
  // later show in the same visit.
  void Check(bool firstFlg = false) { LobbyTitleCheck::CheckAchieve(*myData, checkAchieveFlg, firstFlg); }
  std::string Pending() { return store.GetString(OnlineUserData::NEW_ACHIEVE_FLG, ""); }
  void SetDue(int due) { store.SetInt(LobbyTitleCheck::PREF_CHECK_EVERY_20_WIN, due); }
  int Due() { return store.GetInt(LobbyTitleCheck::PREF_CHECK_EVERY_20_WIN, 20); }

  engine::MemoryPreferenceStore store;
  // Declared after the store it refers to and before the record, so destruction runs record,
  // scope, store and the scope never outlasts its store.
  engine::PreferenceStore::Scoped scoped{store};
  std::unique_ptr<OnlineUserData> record;
  OnlineUserData* myData = nullptr;
  bool checkAchieveFlg = false;
};

// The first two rows sit on either side of a threshold: 776 wins leave win level 6 closed and 777
// open it. The battle-count ladder adds wins, losses and draws, so 9 wins and 1 draw make 10
// battles and open its level 0, while the win ladder stays shut at 9.
TEST_F(LobbyTitleCheckTest, OnlineBattleLaddersOpenEveryLevelTheirCountReaches) {
  struct Case {
    int win, lose, draw;
    std::string winLevels, loseLevels, numLevels;
  };
  const std::vector<Case> cases = {
      {776, 0, 0, "11111100000", "0000000", "111111000"},
      {777, 0, 0, "11111110000", "0000000", "111111000"},
      {9, 0, 1, "00000000000", "0000000", "100000000"},
      {0, 1000, 2000, "00000000000", "1111111", "111111110"},
      {5000, 0, 0, "11111111111", "0000000", "111111111"},
  };
  for (const Case& c : cases) {
    Reset();
    myData->totalWin = c.win;
    myData->totalLose = c.lose;
    myData->totalDraw = c.draw;
    // Kept at the cap, so no win points are paid here.
    GameSaveData::SetTeamStatusPoint(40);
    Check();
    std::string label = std::to_string(c.win) + "/" + std::to_string(c.lose) + "/" + std::to_string(c.draw);
    EXPECT_EQ(Open(Type::ONLINE_BATTLE_WIN, 11), c.winLevels) << label;
    EXPECT_EQ(Open(Type::ONLINE_BATTLE_LOSE, 7), c.loseLevels) << label;
    EXPECT_EQ(Open(Type::ONLINE_BATTLE_NUM, 9), c.numLevels) << label;
  }
}

TEST_F(LobbyTitleCheckTest, OwnedThingsAndTournamentVictoriesOpenTheirLadders) {
  struct Case {
    int items, uniforms, prefectural, national, run;
    std::string item, uniform, prefecturalLevels, nationalLevels, runLevels;
  };
  // Counts beyond what the player owns out of the box; the run ladder opens level 2 at 4.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 1, "0000", "0000", "0", "000000", "000"},
      {4, 1, 1, 5, 3, "1000", "1000", "1", "110000", "110"},
      {21, 25, 3, 50, 4, "1111", "1110", "1", "111111", "111"},
  };
  for (const Case& c : cases) {
    Reset();
    // Item 0 is already owned, so adding starts at 1; 4 added items make 5 owned, and 21 complete
    // the catalogue of 22.
    for (int i = 1; i <= c.items; ++i) GameSaveData::SetItemHaveNum(i, 1);
    // Uniforms 0 to 3 are already owned, so 25 more fill indices 4 to 28, which makes 29 owned and
    // leaves the last level closed.
    for (int i = 4; i < 4 + c.uniforms; ++i) GameSaveData::SetUniformHaveNum(i, 1);
    GameSaveData::SetTournamentVictoryNum(c.prefectural, Tournament::PREFECTURAL_COMPE);
    GameSaveData::SetTournamentVictoryNum(c.national, Tournament::NATIONAL_COMPE);
    GameSaveData::SetTournamentContinuityVictoryBestNum(c.run, Tournament::NATIONAL_COMPE);
    Check();
    std::string label = std::to_string(c.items) + " items, run " + std::to_string(c.run);
    EXPECT_EQ(Open(Type::OPEN_ITEM, 4), c.item) << label;
    EXPECT_EQ(Open(Type::OPEN_UNIFORM, 4), c.uniform) << label;
    EXPECT_EQ(Open(Type::TOURNAMENT_PREFECTURES_CHAMPION, 1), c.prefecturalLevels) << label;
    EXPECT_EQ(Open(Type::TOURNAMENT_NATIONAL_CHAMPION, 6), c.nationalLevels) << label;
    EXPECT_EQ(Open(Type::TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY, 3), c.runLevels) << label;
  }
}

// The item ladder's levels 0 to 3 are rows 29 to 32. Owning everything reaches all four, but only
// rows that were still closed are added, behind what the list already held.
TEST_F(LobbyTitleCheckTest, NewTitlesJoinThePendingListHighestFirstThenThePrefecture) {
  for (int i = 1; i <= 21; ++i) GameSaveData::SetItemHaveNum(i, 1);
  // Level 1 of the item ladder (row 30) was opened before and stays out of the list.
  OnlineUserData::OpenAchieve(30, true);
  store.SetString(OnlineUserData::NEW_ACHIEVE_FLG, "200");
  // A prefecture's row is 92 plus the address, so address 12 gives row 104.
  myData->address = 12;
  Check();
  EXPECT_EQ(Pending(), "200,32,31,29,104") << "earlier marks, items 3, 2, 0, then Tokyo";
  EXPECT_TRUE(OnlineUserData::CheckOpenAchieve(104));
  EXPECT_TRUE(checkAchieveFlg);
}

TEST_F(LobbyTitleCheckTest, OnceAVisitTheLaddersRunButTheWinPointsAreCheckedEveryTime) {
  myData->totalWin = 10;
  Check();
  ASSERT_EQ(Open(Type::ONLINE_BATTLE_WIN, 1), "1");
  // 30 wins are enough for win level 1, so the closed level below shows that the ladder was
  // skipped, not that the count was too low.
  myData->totalWin = 30;
  myData->address = 0;
  GameSaveData::SetTeamStatusPoint(12);
  Check();
  EXPECT_EQ(Open(Type::ONLINE_BATTLE_WIN, 2), "10") << "a second show in the visit runs no ladder";
  EXPECT_EQ(GameSaveData::GetTeamStatusPoint(), 13) << "but pays the point for 20 wins";
  checkAchieveFlg = false;
  Check();
  EXPECT_EQ(Open(Type::ONLINE_BATTLE_WIN, 2), "11") << "a cleared flag checks again";
}

// With the first-registration argument set, the ladders still run but the address is ignored and
// the visit flag stays false, so the check after registration can run in full.
TEST_F(LobbyTitleCheckTest, TheCheckBeforeTheFirstRegistrationOpensNoPrefectureAndKeepsTheFlag) {
  myData->address = 12;
  myData->totalWin = 10;
  Check(true);
  EXPECT_FALSE(OnlineUserData::CheckOpenAchieve(104));
  EXPECT_FALSE(checkAchieveFlg);
  EXPECT_EQ(Open(Type::ONLINE_BATTLE_WIN, 1), "1");
  checkAchieveFlg = true;
  myData->totalWin = 30;
  Check(true);
  EXPECT_EQ(Open(Type::ONLINE_BATTLE_WIN, 2), "10") << "nor does it run once the flag is set";
}

TEST_F(LobbyTitleCheckTest, APrefectureOutsideTheTableOpensNoTitle) {
  // Valid addresses run from 0 to 46; these are one below, one above and far beyond the range.
  for (int address : {-1, 47, 140}) {
    Reset();
    myData->address = address;
    Check();
    EXPECT_EQ(Pending(), "") << address;
    for (int row = 0; row < OnlineUserData::ACHIEVE_NUM; ++row) {
      EXPECT_FALSE(OnlineUserData::CheckOpenAchieve(row)) << address << " opened " << row;
    }
    // Reads the key an unchecked address would have written, such as row 232 for 140, so a write
    // past the rows of the loop above would show too.
    EXPECT_EQ(store.GetInt(std::string(OnlineUserData::ACHIEVE_OPEN) + std::to_string(92 + address), 0), 0);
  }
}

// A point is paid while the wins have reached the due count and the balance is below 40, and each
// payment moves the due count on by 20. With 100 wins, 40 due and a balance of 38, the marks at 40
// and 60 are paid, then the cap leaves 80 due.
TEST_F(LobbyTitleCheckTest, EveryTwentyWinsPayOneTeamStatusPointUpToTheCap) {
  struct Case {
    int wins, due, balance;
    int balanceAfter, dueAfter;
  };
  const std::vector<Case> cases = {
      {19, -1, 12, 12, 20},   // absent key: due at 20
      {20, -1, 12, 13, 40},
      {100, 40, 35, 39, 120},  // 40, 60, 80 and 100 are paid
      {100, 40, 38, 40, 80},   // the cap stops the payments; the rest wait
      {100, 40, 40, 40, 40},
      {119, 120, 12, 12, 120},
  };
  for (const Case& c : cases) {
    Reset();
    // A negative value leaves the key unwritten, which is how a player who has never been paid
    // looks.
    if (c.due >= 0) SetDue(c.due);
    GameSaveData::SetTeamStatusPoint(c.balance);
    LobbyTitleCheck::CheckEvery20Win(c.wins);
    std::string label = std::to_string(c.wins) + " wins, due " + std::to_string(c.due);
    EXPECT_EQ(GameSaveData::GetTeamStatusPoint(), c.balanceAfter) << label;
    EXPECT_EQ(Due(), c.dueAfter) << label;
  }
}

// The due count moves only with a payment, so nothing is lost at the cap. After the drop to 30,
// the marks at 40, 60, 80 and 100 pay four points. The second check pays them although the first
// has already used up the visit's ladder run.
TEST_F(LobbyTitleCheckTest, WinsThatWaitedAtTheCapArePaidOnceTheBalanceDrops) {
  SetDue(40);
  GameSaveData::SetTeamStatusPoint(40);
  myData->totalWin = 100;
  Check();
  EXPECT_EQ(Due(), 40);
  GameSaveData::SetTeamStatusPoint(30);
  Check();
  EXPECT_EQ(GameSaveData::GetTeamStatusPoint(), 34);
  EXPECT_EQ(Due(), 120);
}

}  // namespace
