/*
 * Checks the calendar arithmetic, zone conversion, packing and text forms of DateTime by building
 * values from calendar parts and comparing them with others or with exact tick counts. A value is
 * a tick count from the start of year 1 plus a kind. Equality and ordering look at the ticks
 * alone, so tests that care about the kind check it separately. Where a result depends on the
 * zone, the test first installs a fixed offset or sets TZ, because conversions and ToBinary read
 * that shared state.
 */
#include "engine/datetime/DateTime.h"

#include <gtest/gtest.h>

#include "engine/datetime/TimeZone.h"

namespace engine {
namespace {

// A tick is 100 ns, so a day has 864'000'000'000; 2000-01-01 lies 730'119 days after 0001-01-01,
// and the product is this number.
constexpr int64_t kYear2000Ticks = 630'822'816'000'000'000;

TEST(DateTimeTest, ComponentsRoundTripThroughTicks) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    DayOfWeek dow;
    int dayOfYear;
  };
  // The rows sit on calendar edges. 2100 is divisible by 100 but not by 400, so it has no leap day
  // and 1 March is day 31 + 28 + 1 = 60.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {2000, 2, 29, 12, 0, 0, 0, DayOfWeek::Tuesday, 60},
      {2000, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 366},
      {2017, 6, 6, 0, 0, 0, 0, DayOfWeek::Tuesday, 157},
      {2100, 3, 1, 8, 30, 15, 250, DayOfWeek::Monday, 60},
      {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // Rebuilding from bare ticks makes the parts below come from the tick count, not from the
    // constructor's arguments.
    DateTime back(t.Ticks());
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.mo);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfWeek(), c.dow) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
  }
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), kYear2000Ticks);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(), DateTime(1, 1, 1));
}

TEST(DateTimeTest, CalendarRulesAndInvalidDates) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2016));
  EXPECT_EQ(DateTime::DaysInMonth(2016, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2017, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2017, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2017, 13), 0);
  EXPECT_FALSE(DateTime::TryCreate(2017, 2, 29));
  EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
  EXPECT_FALSE(DateTime::TryCreate(2017, 1, 1, 24));
  EXPECT_TRUE(DateTime::TryCreate(2016, 2, 29));
  // The plain constructor keeps out-of-range parts inside the calendar instead.
  EXPECT_EQ(DateTime(2017, 2, 31), DateTime(2017, 2, 28));
}

TEST(DateTimeTest, ElapsedWholeDaysSinceMidnightOfAnOpeningDay) {
  // Date() moves 15:20 back to 00:00, so Days() counts midnights passed. At 00:01 the next day
  // only 8 h 41 min have gone by since 15:20, yet the count is 1.
  DateTime opened = DateTime(2017, 5, 3, 15, 20, 0).Date();
  EXPECT_EQ((DateTime(2017, 5, 3, 23, 59, 0) - opened).Days(), 0);
  EXPECT_EQ((DateTime(2017, 5, 4, 0, 1, 0) - opened).Days(), 1);
  EXPECT_EQ((DateTime(2017, 5, 6, 12, 0, 0) - opened).Days(), 3);
  // Before the opening day by less than a day still counts as 0, not -1.
  EXPECT_EQ((DateTime(2017, 5, 2, 12, 0, 0) - opened).Days(), 0);
  EXPECT_GT((DateTime(2017, 5, 3) - DateTime()).Days(), 700'000);
  EXPECT_EQ((DateTime(2018, 1, 1) - DateTime(2017, 7, 7)).Days(), 178);
}

TEST(DateTimeTest, AddersRoundToWholeMillisecondsAndStopAtTheEnds) {
  DateTime start(2017, 7, 7);
  // Halves round away from zero on both sides: 1.5 becomes 2 and -1.5 becomes -2, while 0.4
  // becomes 0.
  EXPECT_EQ(start.AddMilliseconds(1.5) - start, TimeSpan(0, 0, 0, 0, 2));
  EXPECT_EQ(start.AddMilliseconds(-1.5) - start, -TimeSpan(0, 0, 0, 0, 2));
  EXPECT_EQ(start.AddMilliseconds(0.4), start);
  EXPECT_EQ(start.AddDays(0.5), DateTime(2017, 7, 7, 12, 0, 0));
  EXPECT_EQ(start.AddDays(-1), DateTime(2017, 7, 6));
  EXPECT_EQ(start.AddHours(25), DateTime(2017, 7, 8, 1, 0, 0));
  EXPECT_EQ(start.AddMinutes(90), DateTime(2017, 7, 7, 1, 30, 0));
  EXPECT_EQ(start.AddSeconds(18000), DateTime(2017, 7, 7, 5, 0, 0));
  EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);
  EXPECT_EQ(start + TimeSpan(1, 0, 0, 0), DateTime(2017, 7, 8));
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime().AddTicks(INT64_MIN), DateTime());
  // A plain signed sum of these two would not fit in 64 bits, so the limit has to be applied
  // without overflowing first.
  EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
  // 1e300 days fits no int64_t tick count, so the clamp has to come before the conversion to an
  // integer.
  EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2017, 7, 7, 0, 0, 0, 0, DateTimeKind::Local).AddDays(1).Kind(),
            DateTimeKind::Local);
}

TEST(DateTimeTest, DateKeepsKindAndComparisonsIgnoreIt) {
  DateTime local(2017, 7, 7, 18, 30, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(local.Date(), DateTime(2017, 7, 7));
  EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.TimeOfDay(), TimeSpan(18, 30, 0));
  EXPECT_EQ(local, DateTime(local.Ticks(), DateTimeKind::Utc));
  EXPECT_LT(DateTime(2017, 7, 7), local);
}

TEST(DateTimeTest, ZoneConversionsUseTheInstalledOffset) {
  TimeZone::ScopedFixedOffset japan(TimeSpan(9, 0, 0));
  DateTime utc(2017, 7, 6, 20, 0, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, DateTime(2017, 7, 7, 5, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // A value already marked Local is left alone; adding the offset again would give 14:00.
  EXPECT_EQ(local.ToLocalTime(), local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // An Unspecified value is read as local on the way to UTC (00:00 - 9 h = 15:00 the day before)
  // and as UTC on the way to local (00:00 + 9 h = 09:00).
  EXPECT_EQ(DateTime(2017, 7, 7).ToUniversalTime(), DateTime(2017, 7, 6, 15, 0, 0));
  EXPECT_EQ(DateTime(2017, 7, 7).ToLocalTime(), DateTime(2017, 7, 7, 9, 0, 0));
}

TEST(DateTimeTest, SystemZoneFollowsDaylightSavingRules) {
  const char* previous = getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
  // tells an unset variable from an empty one.
  std::string saved = previous ? previous : "";
  // POSIX counts offsets west of UTC, so CET-1 is UTC+1. Summer time runs from the last Sunday of
  // March to the last Sunday of October, giving +2 hours in July and +1 in January.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  TimeZone::UseSystem();
  EXPECT_EQ(DateTime(2017, 7, 7, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2017, 7, 7, 14, 0, 0));
  EXPECT_EQ(DateTime(2017, 1, 7, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2017, 1, 7, 13, 0, 0));
  EXPECT_EQ(DateTime(2017, 7, 7, 14, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2017, 7, 7, 12, 0, 0));
  // 02:30 on the spring change does not exist; it takes the standard offset.
  EXPECT_EQ(DateTime(2017, 3, 26, 2, 30, 0, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(2017, 3, 26, 1, 30, 0));
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(DateTimeTest, PackedLocalValueHoldsTheUtcInstantUnderTheTopBit) {
  TimeZone::ScopedFixedOffset japan(TimeSpan(9, 0, 0));
  DateTime local(2000, 1, 1, 16, 32, 0, 0, DateTimeKind::Local);
  // The two highest bits hold the kind, 2 for Local, and the low 62 bits the UTC ticks, here 16:32
  // - 9 h = 07:32. Kind 2 sets the sign bit, so the packed number is negative.
  int64_t packed = local.ToBinary();
  EXPECT_EQ(packed, -8'592'548'949'654'775'808LL);
  EXPECT_EQ(static_cast<uint64_t>(packed) >> 62, 2u);
  EXPECT_EQ(static_cast<int64_t>(static_cast<uint64_t>(packed) & 0x3FFF'FFFF'FFFF'FFFFULL),
            DateTime(2000, 1, 1, 7, 32, 0).Ticks());
  EXPECT_EQ(local.ToBinaryText(), "-8592548949654775808");

  auto back = DateTime::FromBinaryText(local.ToBinaryText());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, local);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);

  // Read on a device in another zone, the same instant shows that zone's wall clock.
  TimeZone::ScopedFixedOffset europe(TimeSpan(1, 0, 0));
  EXPECT_EQ(*DateTime::FromBinary(packed), DateTime(2000, 1, 1, 8, 32, 0));
}

TEST(DateTimeTest, PackedValueOfOtherKindsAndEdgeInstants) {
  TimeZone::ScopedFixedOffset japan(TimeSpan(9, 0, 0));
  DateTime utc(2017, 7, 7, 0, 0, 0, 0, DateTimeKind::Utc);
  // Utc sets bit 62 and Unspecified sets neither kind bit, so an Unspecified value packs to its
  // plain tick count.
  EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (1LL << 62));
  EXPECT_EQ(DateTime(2017, 7, 7).ToBinary(), DateTime(2017, 7, 7).Ticks());
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromBinary(DateTime(5).ToBinary())->Kind(), DateTimeKind::Unspecified);

  // An empty local date-time lies before year 1 in UTC east of Greenwich: it wraps and
  // still reads back.
  DateTime empty(0, DateTimeKind::Local);
  // The UTC count here is 0 - 324'000'000'000 ticks before it wraps into 62 bits; reading has to
  // recognise the wrap to get back to 0.
  EXPECT_LT(empty.ToBinary(), 0);
  EXPECT_EQ(*DateTime::FromBinary(empty.ToBinary()), empty);

  DateTime last(DateTime::MaxTicks, DateTimeKind::Local);
  EXPECT_EQ(*DateTime::FromBinary(last.ToBinary()), last);
  // One tick past the maximum still fits in 62 bits, so the range needs its own check.
  EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
}

TEST(DateTimeTest, PackedTextRejectsAnythingButOneSignedInteger) {
  // The whole text must be one number that fits int64_t: spaces, trailing letters and a 20-digit
  // value are refused, not skipped or cut.
  for (const char* text : {"", "abc", "12a", " 12", "12 ", "99999999999999999999", "1.5",
                           "--1"}) {
    EXPECT_FALSE(DateTime::FromBinaryText(text)) << text;
  }
  EXPECT_EQ(*DateTime::FromBinaryText("0"), DateTime());
}

TEST(DateTimeTest, RawValueKeepsWallClockTicksAndKind) {
  DateTime local(2017, 7, 7, 9, 0, 0, 0, DateTimeKind::Local);
  // Unlike ToBinary, this keeps the local ticks without any zone conversion, so no offset needs to
  // be installed here.
  EXPECT_EQ(local.ToRawValue(), static_cast<uint64_t>(local.Ticks()) | (2ULL << 62));
  auto back = DateTime::FromRawValue(local.ToRawValue());
  EXPECT_EQ(*back, local);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
  // Setting the lower kind bit as well makes kind 3, which also reads as Local.
  EXPECT_EQ(DateTime::FromRawValue(local.ToRawValue() | (1ULL << 62))->Kind(),
            DateTimeKind::Local);
}

TEST(DateTimeTest, YearMonthDayTextHasNoPadding) {
  EXPECT_EQ(DateTime(2017, 7, 7, 13, 0, 0).ToYmdText(), "2017/7/7");
  EXPECT_EQ(DateTime().ToYmdText(), "1/1/1");
  EXPECT_EQ(DateTime(2017, 12, 25).ToYmdText(), "2017/12/25");
}

TEST(DateTimeTest, YearMonthDayParseAcceptsOnlyValidDates) {
  EXPECT_EQ(*DateTime::ParseYmd("2017/7/7"), DateTime(2017, 7, 7));
  EXPECT_EQ(*DateTime::ParseYmd("1/1/1"), DateTime());
  EXPECT_EQ(*DateTime::ParseYmd("2017/07/07"), DateTime(2017, 7, 7));
  EXPECT_EQ(*DateTime::ParseYmd("2016/2/29"), DateTime(2016, 2, 29));
  // A day of "07" passes but "007" does not, and signs or surrounding white space, a final newline
  // included, are refused. 10000 and 0 fall outside years 1 to 9999.
  for (const char* text : {"", "2017/7", "2017/7/7/1", "2017/13/1", "2017/2/29", "2017/0/1",
                           " 2017/7/7", "2017/7/7 ", "a/b/c", "-1/1/1", "+1/1/1", "2017//7",
                           "10000/1/1", "0/1/1", "2017/7/007", "2017/7/7\n"}) {
    EXPECT_FALSE(DateTime::ParseYmd(text)) << '"' << text << '"';
  }
}

TEST(DateTimeTest, CustomPatternsAndGeneralText) {
  DateTime t(2017, 7, 7, 9, 5, 3, 42);
  EXPECT_EQ(t.Format("yyyy_MM_dd_HH_mm_ss"), "2017_07_07_09_05_03");
  EXPECT_EQ(t.Format("yyyy/MM"), "2017/07");
  EXPECT_EQ(t.Format("M/d H:m:s.fff"), "7/7 9:5:3.042");
  EXPECT_EQ(t.Format("'y' yyyy"), "y 2017");
  // hh is the 12-hour clock, so 21 becomes 09; tt is not treated as a pattern and comes out as
  // written.
  EXPECT_EQ(DateTime(2017, 7, 7, 21, 0, 0).Format("hh tt"), "09 tt");
  EXPECT_EQ(DateTime().ToGeneralText(), "0001/01/01 0:00:00");
  EXPECT_EQ(t.ToGeneralText(), "2017/07/07 9:05:03");

  EXPECT_EQ(*DateTime::ParseGeneralText("2017/07/07 9:05:03"), DateTime(2017, 7, 7, 9, 5, 3));
  EXPECT_EQ(*DateTime::ParseGeneralText("0001/01/01 0:00:00"), DateTime());
  EXPECT_EQ(*DateTime::ParseGeneralText("2017/7/7"), DateTime(2017, 7, 7));
  EXPECT_EQ(*DateTime::ParseGeneralText("2017/7/7 23:59"), DateTime(2017, 7, 7, 23, 59, 0));
  EXPECT_EQ(DateTime::ParseGeneralText("2017/7/7", DateTimeKind::Local)->Kind(),
            DateTimeKind::Local);
  // The time may be missing or lack its seconds, but an hour alone, another separator or trailing
  // characters make the whole text invalid.
  for (const char* text : {"", "2017/7/7 ", "2017/7/7 24:00:00", "2017/7/7 9:5:3x",
                           "2017/7/7T9:05:03", "2017/2/30 0:00:00", "2017/7/7 9"}) {
    EXPECT_FALSE(DateTime::ParseGeneralText(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine
