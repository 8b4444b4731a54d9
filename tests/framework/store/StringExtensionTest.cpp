/*
 * Checks conversion between half-width and full-width text, the one-or-two byte count of
 * characters, and the cutting of text to a byte budget. The cutting tests rest on the same counts
 * as the byte tests, so a change to the single-byte set moves both.
 */
#include "framework/store/StringExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(StringExtensionTest, FullWidthConversionMapsOnlyDigitsLettersAndSpace) {
  EXPECT_EQ(StringExtension::ConvStrEm("12"), "\uFF11\uFF12");
  // With the flag false the space stays as it is while letters still convert.
  EXPECT_EQ(StringExtension::ConvStrEm("A b", false), "\uFF21 \uFF42");
  EXPECT_EQ(StringExtension::ConvStrEm("A b"), "\uFF21\u3000\uFF42");
  EXPECT_EQ(StringExtension::ConvStrEm("1回戦 第2試合"), "\uFF11回戦\u3000第\uFF12試合");
  for (const char* unchanged : {"-", "あ", "漢", "", "!?"}) {
    EXPECT_EQ(StringExtension::ConvStrEm(unchanged), unchanged);
    EXPECT_EQ(StringExtension::ConvStrHalf(unchanged), unchanged);
  }
  EXPECT_EQ(StringExtension::ConvStrHalf("\uFF21\u3000\uFF42"), "A b");
  EXPECT_EQ(StringExtension::ConvStrHalf("\uFF21\u3000\uFF42", false), "A\u3000b");
}

TEST(StringExtensionTest, ByteCountsFollowTheSingleByteSet) {
  struct Case {
    const char* text;
    int bytes;
  } cases[] = {{"a", 1}, {"\u0080", 1}, {"\uFF71", 1}, {"あ", 2}, {"\u00A9", 2}, {"", 0}, {"aあb", 4}};
  for (const Case& c : cases) EXPECT_EQ(StringExtension::GetByteCount(c.text), c.bytes) << c.text;
  EXPECT_TRUE(StringExtension::IsCharHalfKatakana(0xFF65));
  EXPECT_FALSE(StringExtension::IsCharHalfKatakana(0xFF64));
  EXPECT_FALSE(StringExtension::IsChar2Byte(0xF8F2));
}

TEST(StringExtensionTest, CuttingByBytesStopsAtTheFirstUnitThatWouldGoOver) {
  // "a" takes 1 byte and "あ" would bring the total to 3, over the limit of 2. The cut ends there,
  // although "b" alone would still have fitted.
  EXPECT_EQ(StringExtension::SubstringInByte("aあb", 2), "a");
  EXPECT_EQ(StringExtension::SafeSubstringInByte("aあb", 4), "aあb");
  EXPECT_EQ(StringExtension::SafeSubstringInByte("aあb", 3), "aあ");
  EXPECT_EQ(StringExtension::SubstringInByte("a😀", 3), "a");  // never half an emoji
}

}  // namespace
