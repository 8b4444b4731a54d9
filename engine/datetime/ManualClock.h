#pragma once
#include "engine/datetime/DeviceClock.h"

namespace engine {

// A clock that moves only when told. It keeps the instant in UTC, so Now() follows the
// time zone in force (TimeZone::ScopedFixedOffset in tests).
class ManualClock : public DeviceClock {
 public:
  // Starts at 2000-01-01 00:00 UTC with an uptime of 0.
  ManualClock();
  // An unspecified kind counts as local time.
  explicit ManualClock(DateTime now, int64_t uptimeMilliseconds = 0);

  DateTime Now() const override;
  DateTime UtcNow() const override;
  int64_t UptimeMilliseconds() const override { return uptimeMilliseconds_; }

  // Moves the calendar time only; an unspecified kind counts as local time.
  void SetNow(DateTime now);
  void SetUptimeMilliseconds(int64_t uptimeMilliseconds);
  // Moves the calendar time and the uptime together, as time passing does.
  void Advance(TimeSpan span);

 private:
  DateTime utcNow_;
  int64_t uptimeMilliseconds_ = 0;
};

}  // namespace engine
