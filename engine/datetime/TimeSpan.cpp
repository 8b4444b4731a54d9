/*
 * Builds lengths from real-valued units through one shared conversion, which rounds to whole ticks
 * and limits the result before the cast, because casting NaN or an out-of-range double to int64_t
 * is undefined behaviour.
 */
#include "engine/datetime/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
  double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 as a double; anything at or past it (or NaN) cannot be held.
  constexpr double kLimit = 9223372036854775808.0;
  // NaN becomes a zero length.
  if (std::isnan(ticks)) return TimeSpan();
  if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
  // Strict, unlike the upper test, because -2^63 itself fits in int64_t.
  if (ticks < -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, TicksPerMillisecond);
}

}  // namespace engine
