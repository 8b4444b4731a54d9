/*
 * Drives the SchoolData accessors against an in-memory preference store and compares the records
 * they return with the keys the store ends up holding. The first read of a school takes stored
 * values that pass the range checks, draws or defaults the rest, and keeps the result in memory
 * until Unload or until another store is installed. Setters change both the record and the store,
 * and a separate flush saves what is pending, which SaveCount and SavedValues make visible.
 * Records, name lists and catalogue queries are shared by the whole process, so the fixture
 * replaces them before a test and resets them after it.
 */
#include "data/school/SchoolTeamStore.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/catalogue/CatalogueQueries.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

using DataType = SchoolData::DataType;
using ParamType = SchoolData::ParamType;
using NameType = SchoolData::SchoolNameType;

const std::set<std::string> kBoysNames = {"太郎", "健"};
const std::set<std::string> kGirlsNames = {"花子", "愛"};

// Name lists whose boys' and girls' given names can be told apart; every family name is 山田.
class SchoolStoreFixture : public ::testing::Test {
 protected:
  // Seeding makes the drawn names and numbers repeatable. Unload comes before the first access so
  // that records cached by an earlier test are not served to this one.
  void SetUp() override {
    engine::Random::Seed(7);
    SchoolData::Unload();
    SchoolData::SetNameListSource([](std::string_view name) -> std::optional<std::string> {
      // The transparent std::less<> lets find take the string_view directly, without building a
      // std::string. A list name missing from the map answers nullopt.
      static const std::map<std::string, std::string, std::less<>> lists = {
          {"SchoolNameList", "桜\n青葉\n"},
          {"FirstNameList", "太郎\n健\n"},
          {"FirstNameGirlList", "花子\n愛\n"},
          {"LastNameList", "山田\n"},
      };
      auto it = lists.find(name);
      if (it == lists.end()) return std::nullopt;
      return it->second;
    });
    CatalogueQueries queries;
    // The counts bound what a stored number may be: 155 uniforms allow 0 to 154, and 22 items
    // allow 0 to 21. Item 5 alone carries a bonus, which PlayerTotalsAddTheItemBonus relies on.
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    queries.itemStatus = [](int itemNo) { return itemNo == 5 ? StatusType{2, 0, 1, 0} : StatusType{}; };
    CatalogueQueries::Install(queries);
  }
  // The name source and the queries outlive the test object, so they are put back here; otherwise
  // later tests in the same process would draw from these short lists.
  void TearDown() override {
    SchoolData::Unload();
    CatalogueQueries::Reset();
    SchoolData::SetNameListSource(TextAsset::FileSource(std::string(engine::BuildPaths::AssetDir()) + "/text"));
  }

  // Cuts off the family name by its byte length, 6 in UTF-8. A shorter name makes substr throw
  // std::out_of_range, so this suits only names drawn from the lists above.
  static std::string GivenName(const std::string& name) { return name.substr(std::string("山田").size()); }

  // Looks at flushed values, whereas store.HasKey also sees writes still waiting for a flush.
  bool Saved(const std::string& key) const { return store.SavedValues().contains(key); }

  engine::MemoryPreferenceStore store;
  // Declared after the store and therefore destroyed before it, so the store is no longer
  // installed when it goes away.
  engine::PreferenceStore::Scoped scoped{store};
};

class SchoolTeamStoreTest : public SchoolStoreFixture {};

// A key is data type, field, school number and, for player and status fields, an index, joined by
// underscores. Saved data is found by these strings alone, so a changed spelling would leave
// existing values unread.
TEST_F(SchoolTeamStoreTest, KeysJoinKindFieldSchoolAndIndex) {
  EXPECT_EQ(SchoolData::GetKey(DataType::OWN, ParamType::UNIFORM_NO, 0), "OWN_UNIFORM_NO_0");
  EXPECT_EQ(SchoolData::GetKey(DataType::TOURNAMENT, ParamType::CHARACTER_NAME, 4, 2),
            "TOURNAMENT_CHARACTER_NAME_4_2");
  EXPECT_EQ(SchoolData::GetKey(DataType::NETWORK_PROFILE, ParamType::TEAM_STATUS_PARAMS, 0, 3),
            "NETWORK_PROFILE_TEAM_STATUS_PARAMS_0_3");

  // Going through the setters shows that they write under the same layout as GetKey, and that a
  // bool is stored as 1.
  SchoolData::SetUniformNo(1, 12);
  SchoolData::SetCharacterItemNo(3, 6, 4, DataType::OWN, false);
  SchoolData::SetIsUseTournament(0, true, DataType::TOURNAMENT_OWN);
  EXPECT_EQ(store.GetInt("OWN_UNIFORM_NO_1"), 12);
  EXPECT_EQ(store.GetInt("OWN_CHARACTER_ITEM_NO_3_6"), 4);
  EXPECT_EQ(store.GetInt("TOURNAMENT_OWN_IS_USE_TOURNAMENT_0"), 1);
}

// With an empty store, schools 0 and 1 get gender 0 and boys' names, schools 2 and 3 gender 1 and
// girls' names. Values that were drawn must be stored, because a second draw would give a
// different team.
TEST_F(SchoolTeamStoreTest, FreshInstallGivesFourDistinctTeams) {
  std::set<int> uniforms;
  for (int s = 0; s < SchoolData::SCHOOL_NUM; ++s) {
    const SchoolData::SchoolTeamData& team = SchoolData::GetSchoolData(s);
    SCOPED_TRACE(s);
    EXPECT_EQ(team.genderNo, s < 2 ? 0 : 1);
    EXPECT_GE(team.uniformNo, 0);
    EXPECT_LT(team.uniformNo, 4);
    // Uniforms lie within 0 to 3, so the set can reach the size of 4 checked below only if no two
    // schools share one.
    uniforms.insert(team.uniformNo);
    EXPECT_EQ(team.ballNo, 0);
    EXPECT_GE(team.formationNo, 0);
    EXPECT_LT(team.formationNo, 4);
    EXPECT_FALSE(team.schoolName.empty());
    EXPECT_EQ(store.GetString(SchoolData::GetKey(DataType::OWN, ParamType::SCHOOL_NAME, s)), team.schoolName);
    ASSERT_EQ(team.characters.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      const SchoolData::CharacterData& c = *team.characters[static_cast<std::size_t>(i)];
      EXPECT_EQ(c.uniformNumber, i + 1);
      EXPECT_EQ(c.itemNo, 0);
      EXPECT_TRUE((s < 2 ? kBoysNames : kGirlsNames).contains(GivenName(c.name))) << c.name;
      EXPECT_EQ(store.GetString(SchoolData::GetKey(DataType::OWN, ParamType::CHARACTER_NAME, s, i)), c.name);
    }
    EXPECT_EQ(team.teamStatus->statusParams, (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(store.GetString(SchoolData::GetKey(DataType::OWN, ParamType::GAME_RECORD, s)), "0,0,0");
    EXPECT_EQ(SchoolData::GetGameRecord(s), "0,0,0");
    // -1 marks a school without games, which keeps it apart from a school that has played and won
    // none.
    EXPECT_FLOAT_EQ(SchoolData::GetWinningPercentage(s), -1.0f);
    EXPECT_FALSE(SchoolData::IsUseNationalExpedition(s));
    // Fixed defaults stay in memory only.
    EXPECT_FALSE(store.HasKey(SchoolData::GetKey(DataType::OWN, ParamType::TEAM_STATUS_PARAMS, s, 0)));
    EXPECT_FALSE(store.HasKey(SchoolData::GetKey(DataType::OWN, ParamType::CHARACTER_UNIFORM_NUMBER, s, 0)));
  }
  EXPECT_EQ(uniforms.size(), 4u);
  // The load has to flush its own draws; otherwise a restart before the next save would produce
  // other teams.
  EXPECT_FALSE(store.HasUnsavedChanges());
}

// Asking for a player before the team forces the gender to be settled first, since it decides
// which given-name list is drawn from. School 3 must therefore store gender 1 before its names.
TEST_F(SchoolTeamStoreTest, PlayersLoadedFirstStillGetTheTeamsGender) {
  std::string name = SchoolData::GetCharacterName(3, 0);
  EXPECT_TRUE(kGirlsNames.contains(GivenName(name))) << name;
  EXPECT_EQ(store.GetInt("OWN_GENDER_NO_3"), 1);
  // The drawn names are written but wait for the next flush.
  EXPECT_TRUE(store.HasKey("OWN_CHARACTER_NAME_3_0"));
  EXPECT_FALSE(Saved("OWN_CHARACTER_NAME_3_0"));
  EXPECT_TRUE(Saved("OWN_GENDER_NO_3"));
}

TEST_F(SchoolTeamStoreTest, StoredValuesAreReadOnceAndSurviveANewRun) {
  store.SetString("OWN_SCHOOL_NAME_0", "青葉高校");
  store.SetInt("OWN_UNIFORM_NO_0", 17);
  store.SetString("OWN_CHARACTER_NAME_0_2", "鈴木一郎");
  store.SetString("OWN_GAME_RECORD_0", "3,1,0");
  EXPECT_EQ(SchoolData::GetSchoolName(0), "青葉高校");
  EXPECT_EQ(SchoolData::GetUniformNo(0), 17);
  EXPECT_EQ(SchoolData::GetCharacterName(0, 2), "鈴木一郎");
  // 3 wins out of 3 + 1 + 0 games give 0.75.
  EXPECT_FLOAT_EQ(SchoolData::GetWinningPercentage(0), 0.75f);

  store.SetInt("OWN_UNIFORM_NO_0", 20);  // behind the store's back: memory still answers
  EXPECT_EQ(SchoolData::GetUniformNo(0), 17);

  // SetBallNo writes only its own key. If it wrote the whole record, the cached uniform 17 would
  // replace the 20 put into the store above, and the read after Unload would show it.
  SchoolData::SetBallNo(0, 6);
  SchoolData::Unload();
  EXPECT_EQ(SchoolData::GetBallNo(0), 6);
  EXPECT_EQ(SchoolData::GetUniformNo(0), 20);
}

// The records cache one store: another store installed after it (a new program in the same
// process) is read itself, and what it lacks is drawn and stored there, rather than the run
// playing on with the teams of the store before.
TEST_F(SchoolTeamStoreTest, AnotherStoreIsReadItselfNotServedFromTheRecordsOfTheLast) {
  SchoolData::SetUniformNo(0, 12);
  EXPECT_EQ(SchoolData::GetUniformNo(0, DataType::OWN), 12);
  {
    // The inner store leaves scope with its Scoped, which brings the fixture's store back, so the
    // last check reads 12 from there again.
    engine::MemoryPreferenceStore next;
    engine::PreferenceStore::Scoped installed(next);
    next.SetInt("OWN_UNIFORM_NO_0", 30);
    EXPECT_EQ(SchoolData::GetUniformNo(0, DataType::OWN), 30);
    EXPECT_FALSE(SchoolData::GetSchoolName(0, NameType::NORMAL, DataType::OWN).empty());
    EXPECT_TRUE(next.HasKey("OWN_SCHOOL_NAME_0"));
  }
  EXPECT_EQ(SchoolData::GetUniformNo(0, DataType::OWN), 12);
}

// A record must be exactly three non-negative whole numbers separated by bare commas. Anything
// else, even the blank in "1, 2,3", counts as 0,0,0, and the repaired text is written back and
// flushed.
TEST_F(SchoolTeamStoreTest, DamagedRecordsAreRepairedAsNoGames) {
  const std::vector<std::string> damaged = {"1,2", "1,2,3,4", "a,b,c", "1,,2", "-1,0,0", "", "1, 2,3"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    // Without dropping the records, the second and later texts would never be read from the store.
    SchoolData::Unload();
    store.SetString("OWN_GAME_RECORD_1", text);
    int saves = store.SaveCount();
    EXPECT_EQ(SchoolData::GetGameRecordWin(1), 0);
    EXPECT_EQ(SchoolData::GetGameRecordLose(1), 0);
    EXPECT_EQ(SchoolData::GetGameRecordDraw(1), 0);
    EXPECT_EQ(store.GetString("OWN_GAME_RECORD_1"), "0,0,0");
    EXPECT_GT(store.SaveCount(), saves);
  }
}

// Values sit just past a limit or far beyond it: item 22 with 22 items, prefecture 47 where 46 is
// the last. A rejected value gets the same default or draw as a missing key, so player 1 falls
// back to shirt 1 + 1 = 2, and the gender is also corrected in the store.
TEST_F(SchoolTeamStoreTest, StoredValuesOutOfRangeReadAsAbsent) {
  store.SetInt("OWN_GENDER_NO_0", 5);
  store.SetInt("OWN_UNIFORM_NO_0", 500);
  store.SetInt("OWN_FORMATION_NO_0", -2);
  store.SetInt("OWN_CHARACTER_UNIFORM_NUMBER_0_1", 150);
  store.SetInt("OWN_CHARACTER_ITEM_NO_0_1", 22);
  store.SetInt("OWN_TEAM_STATUS_PARAMS_0_2", 50);
  store.SetInt("OWN_PREFECTURES_0", 47);
  store.SetInt("OWN_IS_USE_TOURNAMENT_0", 3);
  const SchoolData::SchoolTeamData& team = SchoolData::GetSchoolData(0);
  EXPECT_EQ(team.genderNo, 0);
  EXPECT_LT(team.uniformNo, 4);
  EXPECT_LT(team.formationNo, 4);
  EXPECT_GE(team.formationNo, 0);
  EXPECT_EQ(team.characters[1]->uniformNumber, 2);
  EXPECT_EQ(team.characters[1]->itemNo, 0);
  EXPECT_EQ(team.teamStatus->statusParams[2], 3);
  EXPECT_EQ(team.prefectures, 0);
  EXPECT_EQ(team.isUseTournament, 0);
  EXPECT_EQ(store.GetInt("OWN_GENDER_NO_0"), 0);
}

// Forms are cut by character, not byte. The type is the last two characters, the input name is
// what precedes them, and the short name is at most three characters of that: 第一青葉学園 gives 学園,
// 第一青葉 and 第一青. When nothing precedes the type, the short name falls back to the name itself.
TEST_F(SchoolTeamStoreTest, NameFormsClampOnShortNames) {
  struct Case {
    std::string name;
    std::string shortName, inputName, schoolType;
  };
  const std::vector<Case> cases = {
      {"桜高校", "桜", "桜", "高校"},
      {"青葉高校", "青葉", "青葉", "高校"},
      {"東青葉高校", "東青葉", "東青葉", "高校"},
      {"第一青葉学園", "第一青", "第一青葉", "学園"},
      {"学校", "学校", "", "学校"},
      {"A", "A", "", "A"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SchoolData::ApplyNameType(c.name, NameType::NORMAL), c.name);
    EXPECT_EQ(SchoolData::ApplyNameType(c.name, NameType::SHORT), c.shortName);
    EXPECT_EQ(SchoolData::ApplyNameType(c.name, NameType::INPUT_NAME), c.inputName);
    EXPECT_EQ(SchoolData::ApplyNameType(c.name, NameType::SCHOOL_TYPE), c.schoolType);
  }
  SchoolData::SetSchoolName(2, "X");
  EXPECT_EQ(SchoolData::GetSchoolName(2, NameType::SHORT), "X");
}

TEST_F(SchoolTeamStoreTest, SettersFlushOnlyWhenAsked) {
  // The first load flushes its drawn defaults, so it has to happen before the save count is taken.
  SchoolData::GetSchoolData(0);
  int saves = store.SaveCount();
  SchoolData::SetSchoolName(0, "桜学園", DataType::OWN, false);
  const std::array<int, 4> status = {4, 4, 2, 2};
  SchoolData::SetTeamStatusParams(0, status);  // no flush unless asked
  SchoolData::SetCharacterData(0, 1, "山田愛", 8, 3, DataType::OWN, false);
  EXPECT_EQ(store.SaveCount(), saves);
  EXPECT_EQ(store.GetString("OWN_SCHOOL_NAME_0"), "桜学園");
  EXPECT_EQ(store.GetInt("OWN_TEAM_STATUS_PARAMS_0_1"), 4);
  EXPECT_EQ(store.GetInt("OWN_CHARACTER_UNIFORM_NUMBER_0_1"), 8);

  // One flushing setter saves everything pending, including the school name written earlier
  // without a flush.
  SchoolData::SetFormationNo(0, 2);
  EXPECT_EQ(store.SaveCount(), saves + 1);
  EXPECT_TRUE(Saved("OWN_SCHOOL_NAME_0"));
}

// The final argument decides whether founding year, prefecture and game record are copied too.
// With false the target keeps 4,5,6; with true it takes the source's 9,0,0. The default
// EqualsValue leaves these fields out, which is why the teams compare equal while their records
// differ.
TEST_F(SchoolTeamStoreTest, CopyingATeamFlushesOnceAndKeepsTheProfileFieldsUnlessAsked) {
  SchoolData::SetFoundingYear(0, 1950, DataType::NETWORK_PROFILE);
  SchoolData::SetPrefectures(0, 12, DataType::NETWORK_PROFILE);
  SchoolData::SetGameRecord(0, 4, 5, 6, DataType::NETWORK_PROFILE);
  SchoolData::SetGameRecord(1, 9, 0, 0);
  SchoolData::SetCharacterItemNo(1, 4, 5);
  SchoolData::GetSchoolData(1);  // the source's own first load stores its drawn defaults
  int saves = store.SaveCount();
  SchoolData::SetSchoolData(1, DataType::OWN, 0, DataType::NETWORK_PROFILE, false);
  EXPECT_EQ(store.SaveCount(), saves + 1);

  EXPECT_TRUE(SchoolData::GetSchoolData(0, DataType::NETWORK_PROFILE).EqualsValue(SchoolData::GetSchoolData(1)));
  EXPECT_EQ(SchoolData::GetFoundingYear(0, DataType::NETWORK_PROFILE), 1950);
  EXPECT_EQ(SchoolData::GetPrefectures(0, DataType::NETWORK_PROFILE), 12);
  EXPECT_EQ(SchoolData::GetGameRecord(0, DataType::NETWORK_PROFILE), "4,5,6");
  EXPECT_EQ(store.GetInt("NETWORK_PROFILE_CHARACTER_ITEM_NO_0_4"), 5);

  SchoolData::SetSchoolData(1, DataType::OWN, 0, DataType::NETWORK_PROFILE, true);
  EXPECT_EQ(SchoolData::GetGameRecord(0, DataType::NETWORK_PROFILE), "9,0,0");
}

TEST_F(SchoolTeamStoreTest, EqualsValueLogsTheFirstDifference) {
  SchoolData::SchoolTeamData a;
  a.Copy(SchoolData::GetSchoolData(0), true);
  SchoolData::SchoolTeamData b;
  // Copy has to duplicate the players behind their pointers. If they were shared, renaming b's
  // player below would rename a's as well and the difference would vanish.
  b.Copy(a, true);
  EXPECT_TRUE(a.EqualsValue(b, true));

  engine::Log::Capture log;
  // Both a uniform and a name differ, yet one line is logged: comparison stops at the first
  // difference, and the uniform is checked before the players.
  b.uniformNo = a.uniformNo + 1;
  b.characters[2]->name = "別人";
  EXPECT_FALSE(a.EqualsValue(b));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "ユニフォーム番号 : 全国遠征用 = " + std::to_string(a.uniformNo) +
                                     " : 元 = " + std::to_string(b.uniformNo));

  b.uniformNo = a.uniformNo;
  log.Clear();
  EXPECT_FALSE(a.EqualsValue(b));
  EXPECT_TRUE(log.Contains("選手名"));
  EXPECT_TRUE(log.Contains("キャラ[2]"));

  b.characters[2]->name = a.characters[2]->name;
  // A differing game record matters only when the second argument asks for the profile fields.
  b.gameRecordWin = 99;
  EXPECT_TRUE(a.EqualsValue(b, false));
  EXPECT_FALSE(a.EqualsValue(b, true));
}

// Totals are the team status plus the bonus of the player's item: 3,3,3,3 with 2,0,1,0 gives
// 5,3,4,3. Player 0 holds item 0, which adds nothing.
TEST_F(SchoolTeamStoreTest, PlayerTotalsAddTheItemBonus) {
  SchoolData::SetCharacterItemNo(0, 3, 5);
  std::array<StatusType, 7> totals = SchoolData::GetCharaStatus(0);
  EXPECT_EQ(totals[3], (StatusType{5, 3, 4, 3}));
  EXPECT_EQ(totals[0], (StatusType{3, 3, 3, 3}));
}

// Unlike damaged text found in the store, which is reset to 0,0,0, bad text passed to the setter
// leaves both the record and the stored value as they were.
TEST_F(SchoolTeamStoreTest, BadRecordTextIsRefusedAndKeepsTheRecord) {
  SchoolData::SetGameRecord(0, "2,3,4");
  engine::Log::Capture log;
  SchoolData::SetGameRecord(0, "2,x");
  EXPECT_EQ(SchoolData::GetGameRecord(0), "2,3,4");
  EXPECT_EQ(store.GetString("OWN_GAME_RECORD_0"), "2,3,4");
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Valid indexes are 0 to 6 for players and 0 to 3 for status values. Setters ignore anything else,
// getters answer a default ("" or 3), and the four calls leave at least one log line apiece.
TEST_F(SchoolTeamStoreTest, OutOfRangeNumbersDoNotReachPastTheRecords) {
  engine::Log::Capture log;
  SchoolData::SetCharacterName(0, 7, "x");
  SchoolData::SetTeamStatusParam(0, 4, 1);
  EXPECT_EQ(SchoolData::GetCharacterName(0, -1), "");
  EXPECT_EQ(SchoolData::GetTeamStatusParam(9, 0, DataType::TOURNAMENT), 3);
  EXPECT_GE(log.Lines().size(), 4u);
  EXPECT_FALSE(store.HasKey("OWN_CHARACTER_NAME_0_7"));
}

}  // namespace
