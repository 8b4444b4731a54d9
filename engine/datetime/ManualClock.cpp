/*
 * Holds a settable time as a UTC instant next to a separate uptime count. Local time is worked out
 * at each read, so a change of zone offset shows at once.
 */
#include "engine/datetime/ManualClock.h"

namespace engine {

ManualClock::ManualClock() : utcNow_(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc) {}

ManualClock::ManualClock(DateTime now, int64_t uptimeMilliseconds)
    : uptimeMilliseconds_(uptimeMilliseconds) {
  SetNow(now);
}

DateTime ManualClock::Now() const { return utcNow_.ToLocalTime(); }

DateTime ManualClock::UtcNow() const { return utcNow_; }

void ManualClock::SetNow(DateTime now) { utcNow_ = now.ToUniversalTime(); }

void ManualClock::SetUptimeMilliseconds(int64_t uptimeMilliseconds) {
  uptimeMilliseconds_ = uptimeMilliseconds;
}

void ManualClock::Advance(TimeSpan span) {
  utcNow_ += span;
  // Only whole milliseconds reach the uptime: 15,000 ticks move the calendar by 1.5 ms and this
  // count by 1.
  uptimeMilliseconds_ += span.Ticks() / TimeSpan::TicksPerMillisecond;
}

}  // namespace engine
