#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "a", "あ", U+1F600 (two units), "b": units a=0, あ=1, emoji=2..3, b=4.
const std::string kMixed = "a\u3042\U0001F600b";

TEST(Utf16Test, LengthCountsUtf16Units) {
  EXPECT_EQ(Utf16Length(""), 0);
  EXPECT_EQ(Utf16Length("abc"), 3);
  EXPECT_EQ(Utf16Length("東京都"), 3);
  EXPECT_EQ(Utf16Length(kMixed), 5);
  EXPECT_EQ(Utf16Length("e\u0301"), 2);
  // Each stray byte of malformed text counts as one replacement character.
  EXPECT_EQ(Utf16Length("a\xFF\xC3"), 3);
}

TEST(Utf16Test, ConversionsRoundTripAndReplaceUnpairedHalves) {
  std::u16string wide = ToUtf16(kMixed);
  ASSERT_EQ(wide.size(), 5u);
  EXPECT_EQ(wide[2], 0xD83D);
  EXPECT_EQ(wide[3], 0xDE00);
  EXPECT_EQ(ToUtf8(wide), kMixed);
  EXPECT_EQ(ToUtf8(u"x\xD83Dy"), "x\uFFFDy");
  EXPECT_EQ(ToUtf8(u"\xDE00"), "\uFFFD");
  EXPECT_EQ(ToUtf16("\xFF"), u"\uFFFD");
  EXPECT_EQ(ToCodePoints(kMixed), U"a\u3042\U0001F600b");
  EXPECT_EQ(FromCodePoints(U"a\u3042\U0001F600b"), kMixed);
  EXPECT_EQ(FromCodePoints(std::u32string(1, char32_t{0xD800})), "\uFFFD");
}

TEST(Utf16Test, SubstringCountsUnitsAndNeverSplitsAPair) {
  struct Case {
    int start;
    int length;
    const char* expected;
  };
  const Case cases[] = {
      {0, 2, "a\u3042"},
      {1, 3, "\u3042\U0001F600"},
      {0, 3, "a\u3042"},      // the emoji's second half would fall outside: left out
      {3, 2, "b"},            // starts on the emoji's second half: left out
      {2, 2, "\U0001F600"},
      {4, 10, "b"},
      {5, 1, ""},
      {9, 1, ""},
      {-3, 2, "a\u3042"},
      {0, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Substring(kMixed, c.start, c.length), c.expected)
        << c.start << "," << c.length;
  }
  EXPECT_EQ(Utf16Substring(kMixed, 1), "\u3042\U0001F600b");
  EXPECT_EQ(Utf16Substring(kMixed, 3), "b");
}

TEST(Utf16Test, RemoveTakesOutUnitsAndWholeStraddlingCharacters) {
  EXPECT_EQ(Utf16Remove(kMixed, 1, 1), "a\U0001F600b");
  EXPECT_EQ(Utf16Remove(kMixed, 2, 2), "a\u3042b");
  EXPECT_EQ(Utf16Remove(kMixed, 3, 1), "a\u3042b");
  EXPECT_EQ(Utf16Remove(kMixed, 2), "a\u3042");
  EXPECT_EQ(Utf16Remove(kMixed, 0, 100), "");
  EXPECT_EQ(Utf16Remove("abc", 1, 0), "abc");
}

TEST(Utf16Test, IndexOfGivesUnitPositions) {
  EXPECT_EQ(Utf16IndexOf(kMixed, "b"), 4);
  EXPECT_EQ(Utf16IndexOf(kMixed, "\U0001F600"), 2);
  EXPECT_EQ(Utf16IndexOf(kMixed, "z"), -1);
  EXPECT_EQ(Utf16IndexOf("a,b,c", ",", 2), 3);
  EXPECT_EQ(Utf16IndexOf("a,b,c", ",", 4), -1);
  EXPECT_EQ(Utf16IndexOf("abc", ""), 0);
  EXPECT_EQ(Utf16IndexOf("abc", "", 9), 3);
  // The last byte of あ alone is a stray byte, not part of the character.
  EXPECT_EQ(Utf16IndexOf(",\xE3\x81\x82", "\x82"), -1);
  EXPECT_EQ(Utf16IndexOf(",\x82", "\x82"), 1);
  EXPECT_EQ(Utf16ToByteOffset(kMixed, 2), 4u);
  EXPECT_EQ(Utf16ToByteOffset(kMixed, 3), 4u);
  EXPECT_EQ(Utf16ToByteOffset(kMixed, 4), 8u);
  EXPECT_EQ(Utf16ToByteOffset(kMixed, 50), kMixed.size());
}

}  // namespace
}  // namespace engine
