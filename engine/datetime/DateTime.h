#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/datetime/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day: 100-ns ticks since 0001-01-01 00:00 in the proleptic
// Gregorian calendar, up to 9999-12-31 23:59:59.9999999, plus a kind telling whether the
// ticks are UTC, local wall-clock time or unspecified. Comparisons look at the ticks only.
// Arithmetic that would leave the range stops at its ends rather than failing.
class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  // 0001-01-01 00:00, unspecified: the value of an empty date-time.
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ClampTicks(ticks)), kind_(kind) {}
  // Components out of range are brought into it (month 1..12, day 1..days of that month,
  // and so on); TryCreate tells an invalid date apart.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(MinTicks); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind);
  }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // The real-valued adders round to the nearest whole millisecond (half away from zero).
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

  // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // The packed 64-bit value. Utc and Unspecified: the kind in the top two bits over the
  // ticks. Local: the top bit alone, over the same instant's UTC ticks (kept in 62 bits,
  // an instant before year 1 wrapping around), so it reads back in any time zone.
  int64_t ToBinary() const;
  // Empty when the ticks (after the zone conversion, for a local value) are out of range.
  static std::optional<DateTime> FromBinary(int64_t packed);
  std::string ToBinaryText() const;
  // The signed decimal text of ToBinary(); anything else gives nothing.
  static std::optional<DateTime> FromBinaryText(std::string_view text);

  // Kind in the top two bits (local = binary 10) over the wall-clock ticks as they are,
  // with no zone conversion: the form a binary record of the date-time keeps.
  uint64_t ToRawValue() const;
  static std::optional<DateTime> FromRawValue(uint64_t raw);

  // "2017/7/7": year, month and day in decimal without leading zeros.
  std::string ToYmdText() const;
  // Exactly three '/'-separated runs of ASCII digits forming a valid date; midnight,
  // unspecified kind.
  static std::optional<DateTime> ParseYmd(std::string_view text);

  // Custom pattern: yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff, ff, f; text between
  // single quotes and every other character is copied as is.
  std::string Format(std::string_view pattern) const;
  // The device's general text, "yyyy/MM/dd H:mm:ss" (e.g. "0001/01/01 0:00:00" for an empty
  // date-time), and its parser, which also takes single-digit fields and a missing time.
  std::string ToGeneralText() const;
  static std::optional<DateTime> ParseGeneralText(std::string_view text,
                                                  DateTimeKind kind = DateTimeKind::Unspecified);

  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  struct Civil {
    int year;
    int month;
    int day;
  };
  static constexpr int64_t ClampTicks(int64_t ticks) {
    return ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks);
  }
  static int64_t DaysFromCivil(int year, int month, int day);
  Civil ToCivil() const;
  DateTime AddRounded(double value, int64_t millisecondsPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
