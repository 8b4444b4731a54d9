/*
 * Checks the limits on names, team texts, title words and match scores, mostly with values on both
 * sides of a bound.
 */
#include "backend/cloud/CloudRules.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel_test {
namespace {

TEST(CloudRulesTest, NamesAndTeamTextsTakeOnlyTheFontsCharactersWithinTheirLength) {
  struct Case {
    const char* what;
    std::string text;
    bool name, team;
  };
  // The five-character kanji name passes although it takes 15 bytes in UTF-8, so the ten units
  // allowed are not bytes. Team texts may also hold the separator and run to 512.
  const Case cases[] = {
      {"kanji and kana", "西高校ぱヴ", true, true},
      {"ten units", "abcdefghij", true, true},
      {"eleven units", "abcdefghijk", false, true},
      {"empty", "", false, true},
      {"NUL", std::string("a\0b", 3), false, false},
      {"control", "a\x01", false, false},
      {"newline", "a\nb", false, false},
      {"RTL override", "a\u202Eb", false, false},
      {"emoji, outside the font", "\U0001F600", false, false},
      {"broken UTF-8", "a\xC3", false, false},
      {"the separator", "a區b", false, true},
      {"the dropped-character mark", "a斷", false, false},
      {"team text at its bound", std::string(512, 'a'), false, true},
      {"team text past it", std::string(513, 'a'), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CloudRules::IsSchoolName(c.text), c.name) << c.what;
    EXPECT_EQ(CloudRules::IsTeamData(c.text), c.team) << c.what;
  }
}

TEST(CloudRulesTest, TitleWordsStayWithinTheirLists) {
  // The ranges start at 0 and include 234 and 15; each refused call has one word just outside.
  EXPECT_TRUE(CloudRules::AreTitleWords(0, 234, 15));
  EXPECT_FALSE(CloudRules::AreTitleWords(235, 0, 0));
  EXPECT_FALSE(CloudRules::AreTitleWords(0, -1, 0));
  EXPECT_FALSE(CloudRules::AreTitleWords(0, 0, 16));
}

TEST(CloudRulesTest, AResultAgreesWithItsScores) {
  struct Case {
    int result, mine, theirs;
    bool agrees;
  };
  // Result 0 is a win, 1 a loss and 2 a draw for the first score. 0:0 also passes as a win, though
  // nobody leads.
  const Case cases[] = {{0, 25, 20, true}, {0, 0, 0, true}, {0, 0, 99, false}, {1, 3, 25, true},
                        {1, 25, 3, false}, {2, 20, 20, true}, {2, 25, 20, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CloudRules::ScoresAgree(c.result, c.mine, c.theirs), c.agrees) << c.result << " " << c.mine << ":" << c.theirs;
  }
}

}  // namespace
}  // namespace quorvel_test
