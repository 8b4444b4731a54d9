/*
 * Checks that the process-wide clock can be swapped for a manual one, and that both kinds of clock
 * keep local time, UTC and uptime consistent. Local readings depend on the installed zone offset,
 * so the tests that compare them fix it at 9 hours first.
 */
#include "engine/datetime/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/datetime/ManualClock.h"
#include "engine/datetime/SystemClock.h"
#include "engine/datetime/TimeZone.h"

namespace engine {
namespace {

TEST(DeviceClockTest, ScopedInstallReplacesAndRestoresTheCurrentClock) {
  DeviceClock& system = DeviceClock::Current();
  EXPECT_NE(dynamic_cast<SystemClock*>(&system), nullptr);
  ManualClock outer;
  {
    // When this object is destroyed it puts back whichever clock was current before it, not the
    // system clock as such, so scopes may nest.
    DeviceClock::Scoped useOuter(outer);
    EXPECT_EQ(&DeviceClock::Current(), &outer);
    ManualClock inner;
    {
      DeviceClock::Scoped useInner(inner);
      EXPECT_EQ(&DeviceClock::Current(), &inner);
    }
    EXPECT_EQ(&DeviceClock::Current(), &outer);
  }
  EXPECT_EQ(&DeviceClock::Current(), &system);
}

TEST(DeviceClockTest, ManualClockMovesOnlyWhenTold) {
  TimeZone::ScopedFixedOffset japan(TimeSpan(9, 0, 0));
  ManualClock clock(DateTime(2017, 5, 3, 23, 59, 0, 0, DateTimeKind::Local), 1000);
  EXPECT_EQ(clock.Now(), DateTime(2017, 5, 3, 23, 59, 0));
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(clock.UtcNow(), DateTime(2017, 5, 3, 14, 59, 0));
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.UptimeMilliseconds(), 1000);

  // Advance moves both readings: the date passes midnight and the uptime becomes 1000 + 120'000
  // ms. The setters below change one reading each.
  clock.Advance(TimeSpan(0, 0, 2, 0));
  EXPECT_EQ(clock.Now(), DateTime(2017, 5, 4, 0, 1, 0));
  EXPECT_EQ(clock.UptimeMilliseconds(), 121'000);

  clock.SetUptimeMilliseconds(5);
  clock.SetNow(DateTime(2017, 5, 6, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(clock.Now(), DateTime(2017, 5, 6, 9, 0, 0));
  EXPECT_EQ(clock.UptimeMilliseconds(), 5);
}

TEST(DeviceClockTest, SystemClockAgreesWithItselfAcrossZones) {
  TimeZone::ScopedFixedOffset japan(TimeSpan(9, 0, 0));
  SystemClock clock;
  // UTC is read first, so the later local reading gives a difference of at least 9 hours; the
  // extra minute allows for a slow run.
  DateTime utc = clock.UtcNow();
  DateTime local = clock.Now();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_GE(utc.Year(), 2020);
  TimeSpan offset = local - utc;
  EXPECT_GE(offset, TimeSpan(9, 0, 0));
  EXPECT_LT(offset, TimeSpan(9, 1, 0));
  int64_t up = clock.UptimeMilliseconds();
  EXPECT_GE(clock.UptimeMilliseconds(), up);
  EXPECT_GT(up, 0);
}

}  // namespace
}  // namespace engine
