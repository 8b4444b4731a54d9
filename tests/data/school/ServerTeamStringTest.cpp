/*
 * Checks the text form in which a team travels between games: seven players and four status
 * values, written from a record and read back into another slot. Writing strips the separator lead
 * from names, so a name cannot add fields. Reading splits and checks the whole text before storing
 * anything, then applies the naming rules and flushes the slot. The wider restore also takes a
 * school's profile values and refuses them together with the team text if one part is bad. The
 * ball is not part of either form and stays as the slot had it.
 */
#include "data/school/ServerTeamString.h"

#include <gtest/gtest.h>

#include "data/catalogue/CatalogueQueries.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/text/Strings.h"

namespace {

using DataType = SchoolData::DataType;

class ServerTeamStringTest : public ::testing::Test {
 protected:
  // Records are dropped first so that no team from an earlier test fills the slots. The catalogue
  // counts set the limits for received numbers, which makes uniform 155 and item 22 the first
  // invalid ones.
  void SetUp() override {
    engine::Random::Seed(11);
    SchoolData::Unload();
    CatalogueQueries queries;
    queries.uniformNum = [] { return 155; };
    queries.formationNum = [] { return 5; };
    queries.itemNum = [] { return 22; };
    CatalogueQueries::Install(queries);
  }
  void TearDown() override {
    SchoolData::Unload();
    CatalogueQueries::Reset();
  }

  // Seven players "P0".."P6" with shirt i + 10 and item i, then status 1, 2, 3, 4, with any
  // part replaceable.
  static std::string Text(std::vector<std::string> players = {}, std::string status = "1區,2區,3區,4") {
    // An empty list stands for the default seven players, so a text without players cannot be
    // built this way. The default begins P0區/10區/0區,P1區/11區/1 and ends with 區|1區,2區,3區,4.
    if (players.empty()) {
      for (int i = 0; i < 7; ++i) {
        players.push_back("P" + std::to_string(i) + "區/" + std::to_string(i + 10) + "區/" + std::to_string(i));
      }
    }
    // Separators are two characters, 區 followed by a mark, so a plain comma, slash or bar may
    // appear within a name.
    return engine::Join(players, "區,") + "區|" + status;
  }

  // Joins the fields without checking them, which lets the tests build malformed entries.
  static std::string Player(const std::string& name, const std::string& shirt, const std::string& item) {
    return name + "區/" + shirt + "區/" + item;
  }

  // Puts one entry at the given index, 0 to 6, among otherwise valid players, so a refusal can
  // only come from that entry.
  static std::vector<std::string> PlayersWith(int index, const std::string& entry) {
    std::vector<std::string> players;
    for (int i = 0; i < 7; ++i) players.push_back(Player("P" + std::to_string(i), std::to_string(i + 10), "0"));
    players[static_cast<std::size_t>(index)] = entry;
    return players;
  }

  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped{store};
};

TEST_F(ServerTeamStringTest, WritesPlayersThenStatusWithTheSeparators) {
  SchoolData::SchoolTeamData team;
  for (int i = 0; i < 7; ++i) {
    // CharacterData is filled in the order name, shirt, item, the same order as the fields of the
    // text.
    team.characters.push_back(std::make_shared<SchoolData::CharacterData>(
        SchoolData::CharacterData{"P" + std::to_string(i), i + 10, i}));
  }
  team.teamStatus = std::make_shared<SchoolData::TeamStatusData>();
  team.teamStatus->statusParams = {1, 2, 3, 4};
  EXPECT_EQ(SchoolData::ConvertServerHumanDatas(team), Text());
  EXPECT_EQ(SchoolData::GetDelimiterChar(SchoolData::DelimiterType::DATA), "區|");
}

// Uses the limits that must still pass: shirts 0 and 99, item 21 of 22, status 0 and 10. The name
// a,/|d has every separator mark without its lead and must come back unchanged.
TEST_F(ServerTeamStringTest, ATeamWrittenAndReadBackIntoAnotherSlotIsTheSame) {
  SchoolData::SetCharacterData(0, 0, "a,/|d", 0, 21);
  SchoolData::SetCharacterData(0, 6, "山田太郎", 99, 0);
  const std::array<int, 4> status = {0, 10, 7, 1};
  SchoolData::SetTeamStatusParams(0, status);
  std::string text = SchoolData::ConvertServerHumanDatas(0);

  // The text carries no ball number, so the 5 set here has to survive the restore.
  SchoolData::SetBallNo(0, 5, DataType::BATTLE_OPPONENT);
  ASSERT_TRUE(SchoolData::RestoreServerHumanDatas(text, 0, DataType::BATTLE_OPPONENT));
  const auto& mine = SchoolData::GetCharacters(0);
  const auto& theirs = SchoolData::GetCharacters(0, DataType::BATTLE_OPPONENT);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_TRUE(mine[i]->EqualsValue(*theirs[i])) << i;
  EXPECT_EQ(SchoolData::GetTeamStatusParams(0, DataType::BATTLE_OPPONENT), status);
  EXPECT_EQ(SchoolData::GetBallNo(0, DataType::BATTLE_OPPONENT), 5);
  EXPECT_EQ(store.GetString("BATTLE_OPPONENT_CHARACTER_NAME_0_0"), "a,/|d");
  // The restore flushes by itself, leaving nothing pending for a later save.
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(ServerTeamStringTest, NamesCannotCarryTheSeparators) {
  // Left alone, this name would end the player part early and supply its own four status values.
  // With 區 removed it is x|9,9,9,9, which is cut to x|9,9 on reading.
  SchoolData::SetCharacterName(0, 2, "x區|9區,9區,9區,9");
  SchoolData::SetCharacterName(0, 3, "區");
  // Bytes that become 區 once the 區 between them is removed: a second separator in waiting.
  auto forged = [](const char* mark) { return std::string("\xE5區\x8D\x80") + mark; };
  // 區 is the bytes E5 8D 80, so taking out the inner one joins the outer bytes into a new one. A
  // single pass would leave that behind, so cleaning has to repeat until none remains.
  SchoolData::SetCharacterName(0, 4, "y" + forged("|") + "9" + forged(",") + "9" + forged(",") + "9" + forged(",") + "9");
  SchoolData::SetCharacterName(0, 5, "z" + forged("/") + "77" + forged(",") + "w");
  std::string text = SchoolData::ConvertServerHumanDatas(0);
  EXPECT_EQ(ServerTeamString::CleanName(forged("/")), "/");
  ASSERT_TRUE(SchoolData::RestoreServerHumanDatas(text, 0, DataType::BATTLE_OPPONENT));
  // Read back under the player-name limit of five.
  EXPECT_EQ(SchoolData::GetCharacterName(0, 2, DataType::BATTLE_OPPONENT), "x|9,9");
  // A name made of nothing but the separator lead is empty after cleaning, and the placeholder 名無し
  // takes its place.
  EXPECT_EQ(SchoolData::GetCharacterName(0, 3, DataType::BATTLE_OPPONENT), "名無し");
  EXPECT_EQ(SchoolData::GetCharacterName(0, 4, DataType::BATTLE_OPPONENT), "y|9,9");
  EXPECT_EQ(SchoolData::GetCharacterName(0, 5, DataType::BATTLE_OPPONENT), "z/77,");
  // Player 6 and the status values follow the altered names in the text, so their arriving
  // unchanged shows that no field was shifted.
  EXPECT_EQ(SchoolData::GetCharacterUniformNumber(0, 6, DataType::BATTLE_OPPONENT), SchoolData::GetCharacterUniformNumber(0, 6));
  EXPECT_EQ(SchoolData::GetTeamStatusParams(0, DataType::BATTLE_OPPONENT), SchoolData::GetTeamStatusParams(0));
}

// Received names lose control characters and anything outside the displayable set, then are cut to
// a width of five. In the katakana case eight half-width characters count as 4 and 部 as 1, exactly
// 5, so nothing is cut. ASCII letters count as full width, which turns <size=1000>X into <size.
TEST_F(ServerTeamStringTest, NamesFromOtherSchoolsGetTheRulesOfATypedName) {
  struct Case {
    std::string sent;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"山田\n太郎", "山田太郎"},
      {std::string("A\0B\tC", 5), "ABC"},
      {"ああああああああ", "あああああ"},
      {"<size=1000>X", "<size"},
      {"\xF0\x9F\x98\x80\xED\xA0\x80", "名無し"},  // an emoji and a surrogate: nothing the font can show
      {"\xC0\xAF\xC0\xAF", "名無し"},                  // overlong slashes
      {"ﾊﾞﾚｰﾎﾞｰﾙ部", "ﾊﾞﾚｰﾎﾞｰﾙ部"},                    // half-width katakana count half
      {"馬鹿", "名無し"},
  };
  std::vector<std::string> players;
  for (std::size_t i = 0; i < 7; ++i) players.push_back(Player(i < cases.size() ? cases[i].sent : "P", "1", "0"));
  ASSERT_TRUE(SchoolData::RestoreServerHumanDatas(Text(players), 0, DataType::BATTLE_OPPONENT));
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(SchoolData::GetCharacterName(0, static_cast<int>(i), DataType::BATTLE_OPPONENT), cases[i].stored) << i;
  }

  // A school name may have ten characters: once the line break is gone, 敵高校 takes three and
  // <size=9 the other seven.
  ASSERT_TRUE(SchoolData::RestoreServerDatas(0, "敵\n高校<size=99999>" + std::string(3000, 'A'), 3, 1, 1, Text(),
                                             1990, 5, 2, 7, 2, 1, DataType::BATTLE_OPPONENT));
  EXPECT_EQ(SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, DataType::BATTLE_OPPONENT),
            "敵高校<size=9");
  // The explicit length keeps the embedded zero byte in the string. Nothing is left after
  // cleaning, and a school without a name is refused, whereas a player would get the placeholder.
  EXPECT_FALSE(SchoolData::RestoreServerDatas(0, std::string("\n\0", 2), 3, 1, 1, Text(), 1990, 5, 2, 7, 2, 1,
                                              DataType::BATTLE_OPPONENT));
}

// Surplus players are dropped and the first seven kept, while too few players make the text
// invalid. Nothing may be stored under index 7.
TEST_F(ServerTeamStringTest, NinePlayerEntriesAreCutToSevenWithALogLine) {
  std::vector<std::string> players;
  for (int i = 0; i < 9; ++i) players.push_back(Player("N" + std::to_string(i), std::to_string(i), "1"));
  engine::Log::Capture log;
  ASSERT_TRUE(SchoolData::RestoreServerHumanDatas(Text(players), 0, DataType::TOURNAMENT));
  EXPECT_TRUE(log.Contains("取得チーム人数:9をリサイズ"));
  EXPECT_EQ(SchoolData::GetCharacterName(0, 6, DataType::TOURNAMENT), "N6");
  EXPECT_FALSE(store.HasKey("TOURNAMENT_CHARACTER_NAME_0_7"));
}

TEST_F(ServerTeamStringTest, HostileTextsAreRefusedWholeAndChangeNothing) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Counts must match: two parts, three fields per player, four status values. Numbers must be
  // plain ASCII digits within their limits: shirts up to 99, items up to 21, status up to 10. The
  // twenty nines overflow even a 64-bit integer and must fail rather than wrap to something valid.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"no status part", engine::Join(PlayersWith(0, Player("P0", "1", "0")), "區,")},
      {"two status parts", Text() + "區|1區,1區,1區,1"},
      {"three players", Text({Player("A", "1", "0"), Player("B", "2", "0"), Player("C", "3", "0")})},
      {"three status values", Text({}, "1區,2區,3")},
      {"five status values", Text({}, "1區,2區,3區,4區,5")},
      {"two fields", Text(PlayersWith(3, "A區/1"))},
      {"four fields", Text(PlayersWith(3, "A區/1區/0區/5"))},
      {"empty name", Text(PlayersWith(3, "區/1區/0"))},
      {"separator lead in a name", Text(PlayersWith(3, Player("A區B", "1", "0")))},
      {"status injected through a name", Text(PlayersWith(6, Player("x區|9區,9區,9區,9", "1", "0")))},
      {"letters in a shirt", Text(PlayersWith(1, Player("A", "1a", "0")))},
      {"space in a shirt", Text(PlayersWith(1, Player("A", " 5", "0")))},
      {"full-width digits", Text(PlayersWith(1, Player("A", "５", "0")))},
      {"shirt 100", Text(PlayersWith(1, Player("A", "100", "0")))},
      {"negative shirt", Text(PlayersWith(1, Player("A", "-1", "0")))},
      {"item past the catalogue", Text(PlayersWith(2, Player("A", "1", "22")))},
      {"negative item", Text(PlayersWith(2, Player("A", "1", "-1")))},
      {"huge item", Text(PlayersWith(2, Player("A", "1", "99999999999999999999")))},
      {"status 11", Text({}, "1區,11區,3區,4")},
      {"negative status", Text({}, "1區,-1區,3區,4")},
      {"letters in status", Text({}, "1區,x區,3區,4")},
  };
  // Loading the slot first stores its drawn defaults. Otherwise that first load could alter the
  // dump and look like a partial restore.
  SchoolData::GetSchoolData(0, DataType::BATTLE_OPPONENT);
  store.Save();
  const std::string before = store.Dump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Capture log;
    EXPECT_FALSE(SchoolData::RestoreServerHumanDatas(c.text, 0, DataType::BATTLE_OPPONENT));
    EXPECT_TRUE(log.Contains("サーバーチームデータを破棄"));
    EXPECT_EQ(store.Dump(), before);
    // The profile values here are valid, so the team text alone causes the refusal, and the school
    // name must not be written ahead of it.
    EXPECT_FALSE(SchoolData::RestoreServerDatas(0, "敵高校", 3, 1, 0, c.text, 1990, 5, 2, 1, 2, 3,
                                                DataType::BATTLE_OPPONENT));
    EXPECT_EQ(store.Dump(), before);
  }
  EXPECT_NE(SchoolData::GetCharacterName(0, 0, DataType::BATTLE_OPPONENT), "P0");
}

// The school number and name are followed by uniform, formation, gender, team text, founding year,
// prefecture and tactics. The last three arguments form the game record, so 7, 2, 1 is stored as
// 7,2,1.
TEST_F(ServerTeamStringTest, ASchoolFromTheBackendFillsTheSlotButNotItsBall) {
  SchoolData::SetBallNo(0, 4, DataType::BATTLE_OPPONENT);
  ASSERT_TRUE(SchoolData::RestoreServerDatas(0, "敵高校", 3, 1, 1, Text(), 1990, 5, 2, 7, 2, 1,
                                             DataType::BATTLE_OPPONENT));
  const SchoolData::SchoolTeamData& team = SchoolData::GetSchoolData(0, DataType::BATTLE_OPPONENT);
  EXPECT_EQ(team.schoolName, "敵高校");
  EXPECT_EQ(team.uniformNo, 3);
  EXPECT_EQ(team.formationNo, 1);
  EXPECT_EQ(team.genderNo, 1);
  EXPECT_EQ(team.ballNo, 4);
  EXPECT_EQ(team.characters[5]->name, "P5");
  EXPECT_EQ(team.characters[5]->uniformNumber, 15);
  EXPECT_EQ(team.teamStatus->statusParams, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(team.foundingYear, 1990);
  EXPECT_EQ(team.prefectures, 5);
  EXPECT_EQ(team.tacticsType, 2);
  EXPECT_EQ(store.GetString("BATTLE_OPPONENT_GAME_RECORD_0"), "7,2,1");
}

// One value is wrong in each case and the rest are valid, so every check is exercised on its own.
// Uniform 155 and prefecture 47 are one past the last valid number.
TEST_F(ServerTeamStringTest, ASchoolWithBadProfileValuesIsRefused) {
  struct Case {
    const char* what;
    int uniform, formation, gender, prefecture, tactics, win;
  };
  const std::vector<Case> cases = {
      {"uniform past the catalogue", 155, 1, 0, 5, 2, 0}, {"negative formation", 3, -1, 0, 5, 2, 0},
      {"gender 2", 3, 1, 2, 5, 2, 0},                     {"prefecture 47", 3, 1, 0, 47, 2, 0},
      {"tactics 4", 3, 1, 0, 5, 4, 0},                    {"negative wins", 3, 1, 0, 5, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(SchoolData::RestoreServerDatas(0, "敵高校", c.uniform, c.formation, c.gender, Text(), 1990,
                                                c.prefecture, c.tactics, c.win, 0, 0, DataType::BATTLE_OPPONENT));
  }
  EXPECT_FALSE(SchoolData::RestoreServerDatas(0, "", 3, 1, 0, Text(), 1990, 5, 2, 0, 0, 0, DataType::BATTLE_OPPONENT));
  // The key is still missing after all the refusals, so not even the name was stored along the
  // way.
  EXPECT_FALSE(store.HasKey("BATTLE_OPPONENT_SCHOOL_NAME_0"));
}

// A default-built record has no players. It converts to an empty string with one log line, and the
// restore refuses such a string.
TEST_F(ServerTeamStringTest, AnIncompleteRecordWritesNothing) {
  SchoolData::SchoolTeamData empty;
  engine::Log::Capture log;
  EXPECT_EQ(SchoolData::ConvertServerHumanDatas(empty), "");
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
