/*
 * Pins down the edge cases of the string helpers: splitting and joining, trimming, replacing,
 * affix tests and two integer parsers. Most calls use literal text and compare the whole result,
 * so each line reads as one rule. The two parsers differ on purpose in range and in the spaces
 * they accept.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Pieces = std::vector<std::string>;

// An empty text still gives one empty piece unless empty ones are removed, and an empty separator
// leaves the text whole. A piece holding just a space is not empty.
TEST(StringsTest, SplitKeepsOrDropsEmptyEntries) {
  EXPECT_EQ(Split("2,1", ","), (Pieces{"2", "1"}));
  EXPECT_EQ(Split("a,,b,", ","), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(Split("a,,b,", ",", SplitOptions::RemoveEmptyEntries), (Pieces{"a", "b"}));
  EXPECT_EQ(Split("", ","), (Pieces{""}));
  EXPECT_EQ(Split("", ",", SplitOptions::RemoveEmptyEntries), Pieces{});
  EXPECT_EQ(Split(" ", ","), (Pieces{" "}));
  EXPECT_EQ(Split("a::b", "::"), (Pieces{"a", "b"}));
  EXPECT_EQ(Split("abc", ""), (Pieces{"abc"}));
  EXPECT_EQ(Split("名前,学校", ","), (Pieces{"名前", "学校"}));
  EXPECT_EQ(Join({"0", "0", "0"}, ","), "0,0,0");
  EXPECT_EQ(Join({}, ","), "");
}

TEST(StringsTest, TrimRemovesUnicodeWhiteSpaceIncludingTheIdeographicSpace) {
  EXPECT_EQ(Trim("  \t\r\n abc \u3000"), "abc");
  // Characters outside ASCII are removed whole at both ends, while the space between a and b
  // stays.
  EXPECT_EQ(Trim("\u3000\u00A0a b\u2003"), "a b");
  EXPECT_EQ(TrimStart("  a  "), "a  ");
  EXPECT_EQ(TrimEnd("  a  "), "  a");
  EXPECT_EQ(Trim("\u3000\u3000"), "");
  EXPECT_EQ(Trim("\u200Bx"), "\u200Bx");  // a zero-width space is not white space
  EXPECT_TRUE(IsWhiteSpaceOnly(""));
  EXPECT_TRUE(IsWhiteSpaceOnly(" \u3000\t"));
  EXPECT_FALSE(IsWhiteSpaceOnly(" a "));
}

TEST(StringsTest, ReplaceAndAffixes) {
  EXPECT_EQ(Replace("a\nb\nc", "\n", ""), "abc");
  // Matches are taken from the left without overlap: the first two letters become b and the third
  // remains.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  // An empty search text matches nothing here, so the input comes back unchanged.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("ばか学校", "ばか", "**"), "**学校");
  EXPECT_TRUE(StartsWith("Scene_Title", "Scene_"));
  EXPECT_FALSE(StartsWith("Sc", "Scene_"));
  EXPECT_TRUE(EndsWith("Button(Clone)", "(Clone)"));
  EXPECT_TRUE(EndsWith("x", ""));
  EXPECT_TRUE(Contains("abc", "bc"));
}

TEST(StringsTest, StrictParseTakesOnlyASignAndDigits) {
  EXPECT_EQ(ParseInt("0"), 0);
  EXPECT_EQ(ParseInt("-2"), -2);
  EXPECT_EQ(ParseInt("+15"), 15);
  EXPECT_EQ(ParseInt("007"), 7);
  EXPECT_EQ(ParseInt("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt("-9223372036854775808"), INT64_MIN);
  // Besides malformed text, the list has a full-width digit and the values one past either end of
  // the 64-bit range, which must fail and not wrap round.
  for (const char* text : {"", "-", "+", " 1", "1 ", "1a", "0x10", "1.0", "+-1", "--1", "１",
                           "9223372036854775808", "-9223372036854775809"}) {
    EXPECT_FALSE(ParseInt(text)) << '"' << text << '"';
  }
}

TEST(StringsTest, LenientInt32ParseAllowsSurroundingSpacesOnly) {
  EXPECT_EQ(TryParseInt32(" 42\n"), 42);
  EXPECT_EQ(TryParseInt32("\t-7 "), -7);
  EXPECT_EQ(TryParseInt32("2147483647"), INT32_MAX);
  EXPECT_EQ(TryParseInt32("-2147483648"), INT32_MIN);
  // The ideographic space is refused here although Trim removes it, and both values just outside
  // 32 bits fail.
  for (const char* text : {"", "   ", "2147483648", "-2147483649", "4 2", "\u30001", "1e3"}) {
    EXPECT_FALSE(TryParseInt32(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine
