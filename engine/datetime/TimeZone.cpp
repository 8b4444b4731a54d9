/*
 * Answers what the local offset is, either from a process-wide fixed override or, when there is
 * none, from the C library. The override sits behind a mutex, and each lookup copies it out before
 * deciding. Lookups by local time are built on lookups by UTC, since the library call takes only
 * an instant.
 */
#include "engine/datetime/TimeZone.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::mutex& OverrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<TimeSpan>& Override() {
  static std::optional<TimeSpan> offset;
  return offset;
}

// Rounds down where plain division goes toward zero, so one tick before 1970 falls in second -1,
// not second 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

TimeSpan TimeZone::OffsetAtUtc(int64_t utcTicks) {
  if (auto fixed = FixedOffset()) return *fixed;
  return SystemOffsetAtUtc(utcTicks);
}

TimeSpan TimeZone::OffsetAtLocal(int64_t localTicks) {
  if (auto fixed = FixedOffset()) return *fixed;
  return SystemOffsetAtLocal(localTicks);
}

void TimeZone::SetFixedOffset(TimeSpan offset) {
  std::lock_guard lock(OverrideMutex());
  Override() = offset;
}

void TimeZone::UseSystem() {
  std::lock_guard lock(OverrideMutex());
  Override().reset();
}

std::optional<TimeSpan> TimeZone::FixedOffset() {
  std::lock_guard lock(OverrideMutex());
  return Override();
}

TimeSpan TimeZone::SystemOffsetAtUtc(int64_t utcTicks) {
  std::time_t seconds =
      static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
  std::tm local{};
  // A failed conversion counts as UTC, with a zero offset.
  if (localtime_r(&seconds, &local) == nullptr) return TimeSpan();
  return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan TimeZone::SystemOffsetAtLocal(int64_t localTicks) {
  // Treat the wall-clock time as if it were UTC, take the offset there, and look again at the
  // instant that offset gives: two looks settle every time except those inside a change.
  TimeSpan guess = SystemOffsetAtUtc(localTicks);
  TimeSpan second = SystemOffsetAtUtc(localTicks - guess.Ticks());
  if (second == guess) return guess;
  TimeSpan third = SystemOffsetAtUtc(localTicks - second.Ticks());
  // Settles times near a change. If +1 h becomes +2 h at 01:00 UTC, local 01:30 first gives +2 h,
  // then +1 h twice.
  if (third == second) return second;
  // No offset agrees with itself in a skipped hour: with that same change, local 02:30 gives +2 h,
  // +1 h, +2 h, and the smaller, +1 h, is taken.
  return guess < second ? guess : second;
}

TimeZone::ScopedFixedOffset::ScopedFixedOffset(TimeSpan offset) : previous_(FixedOffset()) {
  SetFixedOffset(offset);
}

TimeZone::ScopedFixedOffset::~ScopedFixedOffset() {
  // An empty value means the system zone was in force before.
  if (previous_) {
    SetFixedOffset(*previous_);
  } else {
    UseSystem();
  }
}

}  // namespace engine
