/*
 * Represents a duration as one signed 64-bit tick count, from which the parts and totals are
 * computed on demand. Constructors and factories reduce their units to ticks, so arithmetic and
 * comparison work on a single integer and equal lengths compare equal however they were built.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in 100-ns ticks. The whole parts (Days, Hours, ...) are truncated
// toward zero, so half a day backwards has Days() == 0 and Hours() == -12; the Total* values
// are the exact length in that unit as a double.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Three arguments start at hours, four or five at days: (1, 2, 3) is 1 h 2 min 3 s, while (1, 2,
  // 3, 0) is 1 day 2 h 3 min.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : TimeSpan(0, hours, minutes, seconds, 0) {}
  // Parts are summed, not range-checked, so they may be negative or exceed their usual limits: 0
  // days, 25 hours and -30 minutes give 24 h 30 min, read back as Days 1, Hours 0, Minutes 30. The
  // 64-bit tick constants make each product 64-bit.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  // Rounded to the nearest tick; values beyond the representable range saturate.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan Zero() { return TimeSpan(); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder keeps the sign of the ticks, so each part of a negative span is negative or
  // zero: -90 minutes reads as Hours -1 and Minutes -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
  }

  // A double holds whole numbers exactly up to 2^53, so beyond about 28 years of ticks the last
  // few can be lost in the cast.
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
  }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { ticks_ += other.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan other) { ticks_ -= other.ticks_; return *this; }
  // Defaulting this also supplies ==, which the time zone lookup uses to compare offsets.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double value, int64_t ticksPerUnit);

  int64_t ticks_ = 0;
};

}  // namespace engine
