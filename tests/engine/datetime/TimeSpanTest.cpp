/*
 * Checks how TimeSpan splits a tick count into whole parts, converts it to fractional totals and
 * builds it from real numbers. Spans can be negative, and their parts then carry the sign too.
 */
#include "engine/datetime/TimeSpan.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TimeSpanTest, WholePartsTruncateTowardZero) {
  TimeSpan halfDayBack = -TimeSpan(0, 12, 0, 0);
  EXPECT_EQ(halfDayBack.Days(), 0);
  EXPECT_EQ(halfDayBack.Hours(), -12);
  EXPECT_DOUBLE_EQ(halfDayBack.TotalDays(), -0.5);

  TimeSpan span(3, 4, 5, 6, 789);
  EXPECT_EQ(span.Days(), 3);
  EXPECT_EQ(span.Hours(), 4);
  EXPECT_EQ(span.Minutes(), 5);
  EXPECT_EQ(span.Seconds(), 6);
  EXPECT_EQ(span.Milliseconds(), 789);
  EXPECT_EQ((-span).Days(), -3);
  EXPECT_EQ((-span).Milliseconds(), -789);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 0, 2, 500).TotalMilliseconds(), 2500.0);
}

TEST(TimeSpanTest, FromRealValuesRoundToTheNearestTickAndSaturate) {
  EXPECT_EQ(TimeSpan::FromMinutes(10), TimeSpan(0, 10, 0));
  EXPECT_EQ(TimeSpan::FromSeconds(18000).TotalHours(), 5.0);
  // A tick is 100 ns, so 0.00004 ms is 0.4 of a tick and rounds to 0, while 0.00006 ms is 0.6 and
  // rounds to 1.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
  EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), INT64_MIN);
}

}  // namespace
}  // namespace engine
