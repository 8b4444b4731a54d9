/*
 * Compares number formatting with tables of expected text, from single integers and fixed-point
 * values up to whole templates with placeholders.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The spec gives a minimum number of digits: the sign is not counted, so -5 with "000" is "-005",
// and longer numbers are not cut. INT64_MIN is included because its magnitude does not fit in a
// long long, so simply negating it would overflow.
TEST(NumberFormatTest, IntegerPaddingSpecs) {
  struct Case {
    long long value;
    const char* spec;
    const char* expected;
  };
  const Case cases[] = {
      {7, "0", "7"},       {7, "00", "07"},      {7, "0000", "0007"}, {12345, "000", "12345"},
      {-5, "000", "-005"}, {5, "D2", "05"},      {59, "D2", "59"},    {123, "D2", "123"},
      {-3, "D2", "-03"},   {0, "D", "0"},        {42, "", "42"},      {42, "X", "42"},
      {INT64_MIN, "D2", "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatInteger(c.value, c.spec), c.expected) << c.value << " " << c.spec;
  }
}

// The double nearest 0.15 lies just below it, so rounding its exact value would give 0.1; going
// through fifteen digits first gives 0.2. A value that rounds to zero loses its minus sign.
TEST(NumberFormatTest, FixedPointRoundsHalfAwayFromZeroOnFifteenDigits) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {2.25, 1, "2.3"},      {0.15, 1, "0.2"},    {-2.25, 1, "-2.3"}, {3.0, 1, "3.0"},
      {12.345, 2, "12.35"},  {0.5, 0, "1"},       {9.96, 1, "10.0"},  {-0.04, 1, "0.0"},
      {0.0, 1, "0.0"},       {1234567.0, 1, "1234567.0"},             {0.001, 1, "0.0"},
      {99.95, 1, "100.0"},   {1e20, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
  }
}

TEST(NumberFormatTest, CompositeFormatting) {
  EXPECT_EQ(Format("{0:D2}:{1:D2}", {4, 9}), "04:09");
  EXPECT_EQ(Format("{0:0000}", {7}), "0007");
  EXPECT_EQ(Format("{0:f1}点", {12.25}), "12.3点");
  EXPECT_EQ(Format("{0}勝{1}", {3, "敗"}), "3勝敗");
  EXPECT_EQ(Format("{{0}} {0}", {1}), "{0} 1");
  // Placeholders without a matching argument or a valid index, and a lone brace, are copied as
  // they stand.
  EXPECT_EQ(Format("{1} {x} {", {1}), "{1} {x} {");
  EXPECT_EQ(Format("{0}", {0.5}), "0.5");
}

}  // namespace
}  // namespace engine
