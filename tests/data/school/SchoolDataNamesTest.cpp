/*
 * Checks the random school and character names that SchoolData builds from text lists, and the
 * text parsing beneath them. UseLists swaps the source of the lists for a map, LoadNameList then
 * reads and validates them, and only after that can names be drawn from them. Results are pinned
 * either by queuing exact draws in engine::Random or by seeding it and testing rules over many
 * names. The source and the lists are static state shared between tests.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <map>

#include "data/catalogue/DataLoadError.h"
#include "data/tables/GameDataParams.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

bool EndsWithAnyOf(std::string_view text, std::span<const std::string_view> suffixes) {
  return std::any_of(suffixes.begin(), suffixes.end(),
                     [text](std::string_view s) { return text.ends_with(s); });
}

// Strips the suffix and returns the part before it.
std::string WithoutSuffix(const std::string& name) {
  // The longest match must win because one suffix can end in another: 東山農林高校 ends in both 農林高校 and
  // 高校, and only the longer leaves the stem 東山. Without a match the whole name comes back.
  std::string_view best;
  for (std::string_view s : SchoolData::schoolNameTypeList) {
    if (name.ends_with(s) && s.size() > best.size()) best = s;
  }
  return name.substr(0, name.size() - best.size());
}

class SchoolDataNamesTest : public ::testing::Test {
 protected:
  // Puts the shipped text folder back, so that a map from one test cannot answer the next.
  void TearDown() override { SchoolData::SetNameListSource(TextAsset::FileSource(std::string(engine::BuildPaths::AssetDir()) + "/text")); }

  // The callback keeps its own copy of the map because it runs after this function has returned. A
  // name absent from the map gives nullopt, which plays the part of a missing file.
  static void UseLists(std::map<std::string, std::string, std::less<>> lists) {
    SchoolData::SetNameListSource([lists](std::string_view name) -> std::optional<std::string> {
      auto it = lists.find(name);
      if (it == lists.end()) return std::nullopt;
      return it->second;
    });
  }
};

}  // namespace

TEST_F(SchoolDataNamesTest, ShippedListsLoadAndFitTheNameRules) {
  SchoolData::LoadNameList();
  EXPECT_GE(SchoolData::schoolNameList.size(), 200u);
  EXPECT_GE(SchoolData::firstNameList.size(), 200u);
  EXPECT_GE(SchoolData::firstNameGirlList.size(), 200u);
  EXPECT_GE(SchoolData::lastNameList.size(), 200u);
  engine::Random::Seed(11);
  for (int i = 0; i < 500; ++i) {
    bool girl = i % 2 == 1;
    std::string name = SchoolData::GetRandomCharacterName(girl);
    EXPECT_LE(TextAsset::CharCount(name), GameDataParams::CHARACTER_NAME_CHAR_LIMIT) << name;
  }
}

TEST_F(SchoolDataNamesTest, ThreeCharacterFamilyNamesTakeShortGivenNames) {
  // After a family name of 3 characters a given name may have at most 2, which leaves only 翔 and
  // 美羽. The result is then the same for any seed, and 50 rounds give a wrongly admitted longer
  // name its chance to appear.
  UseLists({{"SchoolNameList", "桜丘\n"}, {"FirstNameList", "健太郎\n翔\n光太郎\n"},
            {"FirstNameGirlList", "さくら\n美羽\n"}, {"LastNameList", "佐々木\n"}});
  SchoolData::LoadNameList();
  engine::Random::Seed(5);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(SchoolData::GetRandomCharacterName(false), "佐々木翔");
    EXPECT_EQ(SchoolData::GetRandomCharacterName(true), "佐々木美羽");
  }
}

TEST_F(SchoolDataNamesTest, ShorterFamilyNamesTakeAnyGivenName) {
  UseLists({{"SchoolNameList", "桜丘"}, {"FirstNameList", "健太郎\n翔"},
            {"FirstNameGirlList", "美羽"}, {"LastNameList", "山田"}});
  SchoolData::LoadNameList();
  // The family name is drawn first. Index 0 of the given names is 健太郎, whose 3 characters are
  // allowed after the 2 of 山田.
  engine::Random::QueueInt(0);  // family name
  engine::Random::QueueInt(0);  // given name
  EXPECT_EQ(SchoolData::GetRandomCharacterName(false), "山田健太郎");
}

TEST_F(SchoolDataNamesTest, SchoolNamesFollowTheSuffixAndDirectionRules) {
  SchoolData::LoadNameList();
  const std::span<const std::string_view> firstFour(SchoolData::schoolNameTypeList.data(), 4);
  for (uint64_t seed = 0; seed < 30; ++seed) {
    engine::Random::Seed(seed);
    for (int i = 0; i < 100; ++i) {
      std::string name = SchoolData::GetRandomSchoolName();
      ASSERT_TRUE(EndsWithAnyOf(name, SchoolData::schoolNameTypeList)) << name;
      std::string stem = WithoutSuffix(name);
      if (TextAsset::CharCount(stem) >= 5) {
        EXPECT_TRUE(EndsWithAnyOf(name, firstFour)) << name;
      }
      // Only 東京 among the stems holds a direction, so no name may hold two.
      int directions = 0;
      for (std::string_view d : SchoolData::directionList) {
        // Repeats of one direction count too. Moving on by a single byte is enough, since a UTF-8
        // character cannot match from the middle of another.
        for (std::size_t p = name.find(d); p != std::string::npos; p = name.find(d, p + 1)) {
          ++directions;
        }
      }
      EXPECT_LE(directions, 1) << name;
    }
  }
}

TEST_F(SchoolDataNamesTest, SchoolNameStepsWithExactRolls) {
  UseLists({{"SchoolNameList", "桜丘\n東山"}, {"FirstNameList", "翔"}, {"FirstNameGirlList", "凛"},
            {"LastNameList", "林"}});
  SchoolData::LoadNameList();
  struct Case {
    // Rolls in the order they are used; an index follows only when its part is taken, and 館 is
    // rolled only for a stem. In the first case 10 chooses a stem, 0 is 桜丘, 5 adds 館, 20 and 1
    // give 西, 20 and 2 give 第三, and 3 is 学園.
    std::vector<int> draws;
    std::string expected;
  };
  // First rolls of 70 and 71 lie on either side of a limit: 70 still takes a stem, 71 turns to the
  // prefectures. There 30 gives the prefecture itself and 31 its capital.
  for (const Case& c : {
           // stem 0, 館, direction 西, 第三; six characters take one of the first four suffixes
           Case{{10, 0, 5, 20, 1, 20, 2, 3}, "桜丘館西第三学園"},
           // a stem that holds 東 gets no second direction; 4 characters take any suffix
           Case{{70, 1, 6, 0, 50, 11}, "東山農林高校"},
           // prefecture capital, then prefecture
           Case{{71, 31, 22, 99, 99, 0}, "名古屋学校"},
           Case{{71, 30, 12, 99, 99, 1}, "東京高校"},
       }) {
    for (int d : c.draws) engine::Random::QueueInt(d);
    EXPECT_EQ(SchoolData::GetRandomSchoolName(), c.expected);
    engine::Random::ClearQueued();
  }
  // A tournament name takes a stem whatever the first roll says.
  engine::Random::QueueInt(99);
  // Index 0 is 桜丘, the three 99s turn down 館, direction and number, and the last 0 picks 学校.
  engine::Random::QueueInt(0);
  engine::Random::QueueInt(99);
  engine::Random::QueueInt(99);
  engine::Random::QueueInt(99);
  engine::Random::QueueInt(0);
  EXPECT_EQ(SchoolData::GetRandomSchoolName(true), "桜丘学校");
  EXPECT_TRUE(SchoolData::CheckDirectionChar("北高"));
  EXPECT_FALSE(SchoolData::CheckDirectionChar("桜丘"));
}

TEST_F(SchoolDataNamesTest, BrokenListsStopLoadingWithFileAndLine) {
  struct Case {
    std::map<std::string, std::string, std::less<>> lists;
    std::string expected;
  };
  const std::string ok = "翔\n";
  // Rows count from 1, so the gap after 桜丘 is row 2. The given names need a short entry because a
  // 3-character family name would otherwise find no partner.
  for (const Case& c : {
           Case{{{"FirstNameList", ok}, {"FirstNameGirlList", ok}, {"LastNameList", ok}},
                "SchoolNameList.txt: missing text asset"},
           Case{{{"SchoolNameList", "桜丘\n\n東山\n"}, {"FirstNameList", ok}, {"FirstNameGirlList", ok}, {"LastNameList", ok}},
                "SchoolNameList.txt: row 2: empty line"},
           Case{{{"SchoolNameList", ""}, {"FirstNameList", ok}, {"FirstNameGirlList", ok}, {"LastNameList", ok}},
                "SchoolNameList.txt: the list is empty"},
           Case{{{"SchoolNameList", ok}, {"FirstNameList", "健太郎\n光太郎"}, {"FirstNameGirlList", ok}, {"LastNameList", ok}},
                "FirstNameList.txt: needs at least one name of at most 2 characters"},
           Case{{{"SchoolNameList", ok}, {"FirstNameList", ok}, {"FirstNameGirlList", ok}, {"LastNameList", "山田\n武者小路\n"}},
                "LastNameList.txt: row 2: longer than 3 characters: 武者小路"},
           Case{{{"SchoolNameList", "桜\xff丘"}, {"FirstNameList", ok}, {"FirstNameGirlList", ok}, {"LastNameList", ok}},
                "SchoolNameList.txt: row 1: not UTF-8 text"},
       }) {
    UseLists(c.lists);
    try {
      SchoolData::LoadNameList();
      ADD_FAILURE() << "expected: " << c.expected;
    } catch (const DataLoadError& e) {
      EXPECT_EQ(std::string(e.what()), c.expected);
    }
  }
}

TEST(TextAssetTest, LinesLoseCarriageReturnsAndTheFinalBreak) {
  EXPECT_EQ(TextAsset::ParseLines("x.txt", "桜丘\r\n東山\r\n"), (std::vector<std::string>{"桜丘", "東山"}));
  EXPECT_EQ(TextAsset::ParseLines("x.txt", "a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TextAsset::CharCount("佐々木"), 3);
  // A character of four bytes counts as two, as in UTF-16, so the sum is 1 + 2.
  EXPECT_EQ(TextAsset::CharCount("a\xF0\x9F\x98\x80"), 3);
  // The lead byte E3 announces three bytes, but the text ends after two.
  EXPECT_FALSE(TextAsset::IsValidUtf8("\xE3\x81"));
  EXPECT_TRUE(TextAsset::IsValidUtf8("さくら"));
}

TEST(TextAssetTest, Utf8CheckRefusesSurrogatesOverlongFormsAndValuesPastTheLastCodePoint) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {
      {"\xED\xA0\x80", false},      // U+D800, a surrogate
      {"\xED\xBF\xBF", false},      // U+DFFF
      {"\xC0\xAF", false},          // '/' in two bytes
      {"\xE0\x80\xAF", false},      // '/' in three bytes
      {"\xF0\x80\x80\xAF", false},  // '/' in four bytes
      {"\xF4\x90\x80\x80", false},  // U+110000
      {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", true},       // U+E000, just above
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xE0\xA0\x80", true},       // U+0800, the shortest three-byte form
  };
  // No case holds a zero byte, so the conversion from const char* takes each one in full.
  for (const Case& c : cases) EXPECT_EQ(TextAsset::IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}
