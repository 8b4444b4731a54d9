/*
 * Turns the platform's clocks into engine values. Calendar time is read as UTC and local time is
 * derived from that reading, while uptime comes from a separate source that changes to the
 * calendar do not move.
 */
#include "engine/datetime/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

DateTime SystemClock::UtcNow() const {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                   sinceEpoch)
                   .count();
  // The system clock counts from 1970 and DateTime from year 1, hence the added offset.
  return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(); }

int64_t SystemClock::UptimeMilliseconds() const {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
  }
#endif
  // Reached when CLOCK_BOOTTIME is undefined or reading it fails.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine
