/*
 * Checks the tables of prefectures, tactics and titles, and the store that records which titles
 * are open. The table tests hold the rows to fixed positions, because prefecture numbers, tabs and
 * saved flags all refer to rows by index. The store tests run on preferences held in memory: a
 * title opens by setting its flag, joins a static list of new titles, and that list is saved as
 * comma-separated text. The static state outlives a test, so it is reset around each one.
 */
#include "online/profile/OnlineUserData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using Type = OnlineUserData::ACHIEVE_TYPE;
// This condition text is what marks a row as open from the start, so it must match the table's
// wording exactly.
constexpr std::string_view kFromStart = "[最初から選択可]";

TEST(OnlineUserDataTables, PrefecturesAreTheFortySevenInCodeOrder) {
  ASSERT_EQ(OnlineUserData::AddressList.size(), 47u);
  EXPECT_EQ(OnlineUserData::AddressList[0], "北海道");
  EXPECT_EQ(OnlineUserData::AddressList[12], "東京");
  EXPECT_EQ(OnlineUserData::AddressList[46], "沖縄");
}

TEST(OnlineUserDataTables, EmptyFirstRowsLetATitleReadAsOneWord) {
  EXPECT_EQ(OnlineUserData::AchiveList[0][0], "");
  EXPECT_EQ(OnlineUserData::AchiveLinkList[0], "");
  EXPECT_EQ(OnlineUserData::AchiveLinkList[15], "&");
  EXPECT_EQ(OnlineUserData::TacticsList[3], "テクニックで翻弄！");
}

// A prefecture's title sits at 92 plus its number, so Tokyo, 12, has row 104. Row 139 follows the
// last of them and must not carry a prefecture's name.
TEST(OnlineUserDataTables, PrefectureTitlesMatchTheirPrefecturesAndOverseasMatchesNone) {
  for (int n = 0; n < OnlineUserData::PREFECTURE_NUM; ++n) {
    EXPECT_EQ(OnlineUserData::AchiveList[92 + n][0], OnlineUserData::AddressList[n]) << n;
    EXPECT_EQ(OnlineUserData::AchiveList[92 + n][1], "[" + std::string(OnlineUserData::AddressList[n]) + "を選択]");
  }
  EXPECT_EQ(OnlineUserData::AchiveList[139][0], "海外");
  for (std::string_view prefecture : OnlineUserData::AddressList) EXPECT_NE(OnlineUserData::AchiveList[139][0], prefecture);
}

// The ranges hold 29, 9, 19, 24 and 55 rows, together the 136 counted in the test below.
bool IsStartRow(int i) {
  return i <= 28 || (i >= 46 && i <= 54) || (i >= 73 && i <= 91) || (i >= 140 && i <= 163) || i >= 180;
}

TEST(OnlineUserDataTables, ExactlyTheStartRowsAreOpenFromTheStart) {
  int count = 0;
  for (int i = 0; i < OnlineUserData::ACHIEVE_NUM; ++i) {
    bool fromStart = OnlineUserData::AchiveList[i][1] == kFromStart;
    EXPECT_EQ(fromStart, IsStartRow(i)) << i;
    count += fromStart;
  }
  EXPECT_EQ(count, 136);
}

// Each start is the sum of the sizes before it, for instance 46 + 27 = 73, so the tabs neither
// overlap nor leave a gap. A row inserted in the title table moves the starts behind it.
TEST(OnlineUserDataTables, EachTabIsItsRunOfTitleRowsAndTheTabsCoverAll) {
  struct Tab {
    std::span<const OnlineUserData::AchiveRow> rows;
    int start;
    std::size_t size;
  };
  const Tab tabs[] = {{OnlineUserData::AchiveTag0, 0, 46},   {OnlineUserData::AchiveTag1, 46, 27},
                      {OnlineUserData::AchiveTag2, 73, 19},  {OnlineUserData::AchiveTag3, 92, 72},
                      {OnlineUserData::AchiveTag4, 164, 16}, {OnlineUserData::AchiveTag5, 180, 55}};
  std::size_t total = 0;
  for (const Tab& tab : tabs) {
    ASSERT_EQ(tab.rows.size(), tab.size) << tab.start;
    for (std::size_t r = 0; r < tab.rows.size(); ++r) EXPECT_EQ(tab.rows[r], OnlineUserData::AchiveList[tab.start + r]);
    total += tab.size;
  }
  EXPECT_EQ(total, 235u);
  EXPECT_EQ(OnlineUserData::AchiveTag4[0][0], "キング");
  EXPECT_EQ(OnlineUserData::AchiveTag4[15][1], "[トーナメント 全国大会5連続優勝]");
}

class OnlineTitleStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { OnlineUserData::ResetStatics(); }
  void TearDown() override { OnlineUserData::ResetStatics(); }
  int Flag(int index) { return store.GetInt("ACHIEVE_OPEN" + std::to_string(index), 0); }
  int OpenFlags() {
    int count = 0;
    // A flag counts as open at exactly 1. The value 2 also occurs in the store and is left out.
    for (int i = 0; i < OnlineUserData::ACHIEVE_NUM; ++i) count += Flag(i) == 1;
    return count;
  }

  engine::MemoryPreferenceStore store;
  // The scope refers to store, so it is declared after it: members are built in this order and
  // destroyed in reverse. TearDown still runs with the scope in place.
  engine::PreferenceStore::Scoped scope{store};
};

TEST_F(OnlineTitleStoreTest, StartTitlesOpenSilentlyOnceAndMatchTheFromStartRows) {
  OnlineUserData::DefaultOpenAchieve();
  EXPECT_EQ(OpenFlags(), 136);
  for (int i = 0; i < OnlineUserData::ACHIEVE_NUM; ++i) {
    EXPECT_EQ(Flag(i) == 1, OnlineUserData::AchiveList[i][1] == kFromStart) << i;
  }
  EXPECT_FALSE(OnlineUserData::CheckNewAchieve());
  // Clearing the first flag by hand shows that the second call stops early, judging by the last
  // start title, and does not repair single rows.
  store.SetInt("ACHIEVE_OPEN0", 0);
  OnlineUserData::DefaultOpenAchieve();
  EXPECT_EQ(Flag(0), 0) << "a second call writes nothing once the last start title is open";
}

TEST_F(OnlineTitleStoreTest, OpeningATitleAnnouncesItOnce) {
  // The second call finds the flag at 1 and leaves the list alone, so 56 appears once.
  OnlineUserData::OpenAchieve(56);
  OnlineUserData::OpenAchieve(56);
  EXPECT_EQ(Flag(56), 1);
  EXPECT_EQ(OnlineUserData::newAchieveList(), std::vector<int>{56});
}

TEST_F(OnlineTitleStoreTest, KindsOpenFromTheirBase) {
  OnlineUserData::OpenAchieveType(Type::ONLINE_WEEKLY_WIN, 0);
  OnlineUserData::OpenAchieveType(Type::TOURNAMENT_NATIONAL_CHAMPION, 1);
  // A kind has a base row to which the index is added: 164 + 0 for the weekly win and 171 + 1 for
  // the national title. IndexBase is shared static state, so it still holds the 171 of the last
  // known kind.
  EXPECT_EQ(OnlineUserData::newAchieveList(), (std::vector<int>{164, 172}));
  EXPECT_TRUE(OnlineUserData::CheckOpenAchieveType(Type::TOURNAMENT_NATIONAL_CHAMPION, 1));
  EXPECT_EQ(OnlineUserData::IndexBase, 171);
  OnlineUserData::CheckIndexBase(static_cast<Type>(10));
  EXPECT_EQ(OnlineUserData::IndexBase, 171) << "an unknown kind keeps the last base";
}

TEST_F(OnlineTitleStoreTest, AFlagOfTwoOpensNothingYetReadsClosed) {
  // With 2 already stored, opening neither overwrites the value nor announces the title, and
  // CheckOpenAchieve still answers false, since it wants a 1.
  store.SetInt("ACHIEVE_OPEN29", 2);
  OnlineUserData::OpenAchieve(29);
  OnlineUserData::OpenAchieveType(Type::OPEN_ITEM, 0);
  EXPECT_EQ(Flag(29), 2);
  EXPECT_FALSE(OnlineUserData::CheckNewAchieve());
  EXPECT_FALSE(OnlineUserData::CheckOpenAchieve(29));
}

TEST_F(OnlineTitleStoreTest, PendingListRoundTripsThroughItsText) {
  OnlineUserData::OpenAchieve(29);
  OnlineUserData::OpenAchieve(164);
  OnlineUserData::SaveNewAchieve();
  EXPECT_EQ(store.GetString("NEW_ACHIEVE_FLG"), "29,164");
  // Dropping the statics stands for a restart, so the list can only come back from the stored
  // text.
  OnlineUserData::ResetStatics();
  OnlineUserData::LoadNewAchieve();
  EXPECT_EQ(OnlineUserData::newAchieveList(), (std::vector<int>{29, 164}));
  OnlineUserData::DeleteNewAchieve();
  // The default "x" tells an emptied key from a missing one: deleting writes an empty text, which
  // then loads as an empty list.
  EXPECT_EQ(store.GetString("NEW_ACHIEVE_FLG", "x"), "");
  OnlineUserData::LoadNewAchieve();
  EXPECT_TRUE(OnlineUserData::newAchieveList().empty());
}

TEST_F(OnlineTitleStoreTest, ASaveBeforeTheFirstLoadKeepsEarlierMarks) {
  // Marks from an earlier run are in the store but have not been loaded. Saving has to join them
  // with the new 164 + 1 instead of overwriting them.
  store.SetString("NEW_ACHIEVE_FLG", "29,164");
  OnlineUserData::OpenAchieveType(Type::ONLINE_WEEKLY_WIN, 1);
  OnlineUserData::SaveNewAchieve();
  EXPECT_EQ(store.GetString("NEW_ACHIEVE_FLG"), "29,164,165");
}

TEST_F(OnlineTitleStoreTest, UnreadableStoredEntriesAreDropped) {
  struct Case {
    const char* text;
    std::vector<int> list;
  };
  // An entry must be a plain number that fits an int. The space before 164 is enough to drop it,
  // as are an empty piece, a letter or a number too large, while the entries around it are kept.
  // Each load replaces the list, so the cases do not add up.
  for (const Case& c : {Case{"29,,x,164", {29, 164}}, Case{"29, 164", {29}}, Case{"29,164,", {29, 164}},
                        Case{"99999999999", {}}}) {
    store.SetString("NEW_ACHIEVE_FLG", c.text);
    OnlineUserData::LoadNewAchieve();
    EXPECT_EQ(OnlineUserData::newAchieveList(), c.list) << c.text;
  }
}

TEST_F(OnlineTitleStoreTest, HiddenTitlesAreTheOverseasAndScoreRateRows) {
  // These rows are left out by number, whatever their flags say. 164 shares a tab with the three
  // rate rows and is still shown.
  for (int no : {139, 167, 168, 169}) EXPECT_TRUE(OnlineUserData::CheckNonUse(no)) << no;
  for (int no : {164, 0, 92}) EXPECT_FALSE(OnlineUserData::CheckNonUse(no)) << no;
}

TEST_F(OnlineTitleStoreTest, CountersKeyOnTheKindNumber) {
  // The amount defaults to 1, so the two calls add up to 3 under the key ending in the kind's
  // number, which is also 3 here.
  OnlineUserData::PlusAchieveInt(Type::ONLINE_BATTLE_WIN, 2);
  OnlineUserData::PlusAchieveInt(Type::ONLINE_BATTLE_WIN);
  EXPECT_EQ(store.GetInt("ACHIEVE_INT3"), 3);
  OnlineUserData::SetAchieveInt(Type::OPEN_ITEM, 7);
  EXPECT_EQ(OnlineUserData::GetAchieveInt(Type::OPEN_ITEM), 7);
}

}  // namespace
