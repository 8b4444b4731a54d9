/*
 * Converts between a tick count from 0001-01-01 with a kind tag, calendar fields, packed 64-bit
 * values and text. Calendar input goes through TryCreate, which checks ranges before DaysFromCivil
 * turns the date into days; ToCivil runs that sum backwards for the getters and formatters. Shifts
 * in time go through AddTicks, which keeps the kind. Changing between local and universal time,
 * and packing a local value, take the offset from TimeZone.
 */
#include "engine/datetime/DateTime.h"

#include <algorithm>
#include <charconv>

#include "engine/datetime/TimeZone.h"

namespace engine {
namespace {

// A raw value holds the ticks in the low 62 bits and the kind in the top two.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int kKindShift = 62;

// The row is picked by leap year. The 13th entry, the length of the year, lets DaysInMonth
// subtract for December and ends the month search in ToCivil.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;

void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Reads a run of 1..maxDigits ASCII digits at text[pos], moving pos past it.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t maxDigits) {
  size_t start = pos;
  int value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos == start) return std::nullopt;
  // A run longer than maxDigits fails as a whole: "12345" with a limit of 4 gives nothing, not
  // 1234 with a 5 left over.
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return std::nullopt;
  return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Returns 0 for a year or month out of range, which TryCreate uses as its test for both.
int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* table = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
  return table[month] - table[month - 1];
}

// Counts days since 0001-01-01, which is day 0. For 2000-03-01, 1999 full years give 729635 + 499
// - 19 + 4 = 730119, and the leap row adds 60, so the result is 730179. The month indexes the
// table unchecked, so callers must validate it first.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 +
         kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
  if (DaysInMonth(year, month) == 0 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                  TimeSpan(0, hour, minute, second, millisecond).Ticks();
  return DateTime(ticks, kind);
}

// Clamps instead of failing, so the TryCreate result can be dereferenced unchecked. The day comes
// last because its limit depends on the clamped year and month: 2023, 2, 31 becomes February 28.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond, DateTimeKind kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, DaysInMonth(year, month));
  *this = *TryCreate(year, month, day, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                     std::clamp(second, 0, 59), std::clamp(millisecond, 0, 999), kind);
}

DateTime::Civil DateTime::ToCivil() const {
  int64_t n = ticks_ / TimeSpan::TicksPerDay;
  int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  // The last day of a 400-year cycle would otherwise count as a fifth century: n = 146096 gives 4,
  // is held at 3, and ends as December 31 of year 400. The cap on y1 does the same for the last
  // day of a leap year.
  int64_t y100 = std::min<int64_t>(n / kDaysPer100Years, 3);
  n -= y100 * kDaysPer100Years;
  int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* table = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
  int month = 1;
  while (n >= table[month]) ++month;
  return Civil{year, month, static_cast<int>(n - table[month - 1] + 1)};
}

// Each of the three date getters repeats the whole conversion, so code that needs several fields
// should call ToCivil once, as Format does.
int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  Civil c = ToCivil();
  return kDaysBeforeMonth[IsLeapYear(c.year) ? 1 : 0][c.month - 1] + c.day;
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum = 0;
  // Only a sum that overflows 64 bits is replaced here, by the limit on the side of the shift.
  if (__builtin_add_overflow(ticks_, ticks, &sum)) {
    sum = ticks > 0 ? MaxTicks : MinTicks;
  }
  return DateTime(sum, kind_);
}

DateTime DateTime::AddRounded(double value, int64_t millisecondsPerUnit) const {
  // The half added here and the truncating cast below round to whole milliseconds, halves away
  // from zero: 2.5 ms becomes 3 and -2.5 ms becomes -3.
  double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMilliseconds = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
  // Written as a negated comparison so that NaN also lands here and gives MinTicks. Both limits
  // must be tested before the cast, which is undefined for a double outside the int64 range.
  if (!(milliseconds > -kMaxMilliseconds)) return DateTime(MinTicks, kind_);
  if (milliseconds >= kMaxMilliseconds) return DateTime(MaxTicks, kind_);
  return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const { return AddRounded(days, 86'400'000); }
DateTime DateTime::AddHours(double hours) const { return AddRounded(hours, 3'600'000); }
DateTime DateTime::AddMinutes(double minutes) const { return AddRounded(minutes, 60'000); }
DateTime DateTime::AddSeconds(double seconds) const { return AddRounded(seconds, 1000); }
DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddRounded(milliseconds, 1);
}

// Any kind but Local is read as UTC, whereas ToUniversalTime reads any kind but Utc as local time.
// An unspecified value is therefore shifted by both.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_, DateTimeKind::Local).AddTicks(TimeZone::OffsetAtUtc(ticks_).Ticks());
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ticks_, DateTimeKind::Utc).AddTicks(-TimeZone::OffsetAtLocal(ticks_).Ticks());
}

// A local time is packed as its UTC instant with the top bit set, so reading it under another time
// zone gives the same instant with that zone's clock time. Other kinds keep their ticks and kind
// bits unchanged.
int64_t DateTime::ToBinary() const {
  if (kind_ != DateTimeKind::Local) return static_cast<int64_t>(ToRawValue());
  int64_t utcTicks = ticks_ - TimeZone::OffsetAtLocal(ticks_).Ticks();
  // Local midnight on 0001-01-01 at an offset of +9 hours is 9 hours below zero, and is stored as
  // 2^62 minus 9 hours to keep the top two bits free.
  if (utcTicks < 0) utcTicks += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalMask);
}

std::optional<DateTime> DateTime::FromBinary(int64_t packed) {
  uint64_t bits = static_cast<uint64_t>(packed);
  if ((bits & kLocalMask) == 0) return FromRawValue(bits);
  int64_t utcTicks = static_cast<int64_t>(bits & kTicksMask);
  // An instant just before year 1 was stored wrapped around the 62-bit range.
  if (utcTicks > kTicksCeiling - TimeSpan::TicksPerDay) utcTicks -= kTicksCeiling;
  // The clamp only keeps the offset lookup in range. The sum below uses the unclamped instant,
  // which may be negative and still give a valid local time.
  int64_t offset = TimeZone::OffsetAtUtc(std::clamp(utcTicks, MinTicks, MaxTicks)).Ticks();
  int64_t localTicks = utcTicks + offset;
  if (localTicks < MinTicks || localTicks > MaxTicks) return std::nullopt;
  return DateTime(localTicks, DateTimeKind::Local);
}

// Local values print as negative numbers, because their top bit is the sign bit.
std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
  int64_t packed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, packed);
  // The whole text must be one decimal number: spaces, a leading plus, trailing characters or a
  // value beyond 64 bits give nothing.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return FromBinary(packed);
}

uint64_t DateTime::ToRawValue() const {
  return static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << kKindShift);
}

std::optional<DateTime> DateTime::FromRawValue(uint64_t raw) {
  int64_t ticks = static_cast<int64_t>(raw & kTicksMask);
  // 62 bits can hold more than MaxTicks, so a damaged value is rejected here.
  if (ticks > MaxTicks) return std::nullopt;
  uint64_t kindBits = raw >> kKindShift;
  // 11 is the local kind flagged as the repeated hour of a clock change.
  DateTimeKind kind = kindBits >= 2 ? DateTimeKind::Local : static_cast<DateTimeKind>(kindBits);
  return DateTime(ticks, kind);
}

std::string DateTime::ToYmdText() const {
  Civil c = ToCivil();
  return std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day);
}

// Takes month and day with or without a leading zero, so it reads back what ToYmdText writes.
// TryCreate rejects dates that don't exist, such as 2023/2/29.
std::optional<DateTime> DateTime::ParseYmd(std::string_view text) {
  size_t pos = 0;
  auto year = ReadNumber(text, pos, 4);
  if (!year || !Expect(text, pos, '/')) return std::nullopt;
  auto month = ReadNumber(text, pos, 2);
  if (!month || !Expect(text, pos, '/')) return std::nullopt;
  auto day = ReadNumber(text, pos, 2);
  if (!day || pos != text.size()) return std::nullopt;
  return TryCreate(*year, *month, *day);
}

// Works through runs of the same letter, where the run length sets the zero padding. Text in
// single quotes is copied as it stands, up to the end of the pattern if the quote is not closed,
// and characters with no meaning here, such as '/' and ':', are copied too.
std::string DateTime::Format(std::string_view pattern) const {
  Civil c = ToCivil();
  TimeSpan time = TimeOfDay();
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c0 = pattern[i];
    if (c0 == '\'') {
      size_t close = pattern.find('\'', i + 1);
      if (close == std::string_view::npos) close = pattern.size();
      out.append(pattern.substr(i + 1, close - i - 1));
      i = std::min(close + 1, pattern.size());
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c0) ++run;
    int width = static_cast<int>(std::min<size_t>(run, 2));
    switch (c0) {
      case 'y': AppendPadded(out, c.year, run >= 4 ? 4 : width); break;
      case 'M': AppendPadded(out, c.month, width); break;
      case 'd': AppendPadded(out, c.day, width); break;
      case 'H': AppendPadded(out, time.Hours(), width); break;
      // Maps 0 to 12 and 13 to 1, where a plain remainder would show midnight and noon as 0.
      case 'h': AppendPadded(out, (time.Hours() + 11) % 12 + 1, width); break;
      case 'm': AppendPadded(out, time.Minutes(), width); break;
      case 's': AppendPadded(out, time.Seconds(), width); break;
      case 'f': {
        int digits = static_cast<int>(std::min<size_t>(run, 7));
        int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Drops the low digits without rounding, from the seven that a second's ticks have:
        // 1234567 ticks with "fff" gives 123. Leading zeros are lost in to_string and put back
        // below, so 500000 ticks with "ff" gives "05".
        for (int k = digits; k < 7; ++k) fraction /= 10;
        std::string text = std::to_string(fraction);
        out.append(digits - text.size(), '0');
        out += text;
        break;
      }
      default: out.append(run, c0); break;
    }
    i += run;
  }
  return out;
}

std::string DateTime::ToGeneralText() const { return Format("yyyy/MM/dd H:mm:ss"); }

// Reads what ToGeneralText writes, and also a date alone, which means midnight, or a time without
// seconds. The text carries no kind, so the caller supplies it.
std::optional<DateTime> DateTime::ParseGeneralText(std::string_view text, DateTimeKind kind) {
  size_t pos = 0;
  auto year = ReadNumber(text, pos, 4);
  if (!year || !Expect(text, pos, '/')) return std::nullopt;
  auto month = ReadNumber(text, pos, 2);
  if (!month || !Expect(text, pos, '/')) return std::nullopt;
  auto day = ReadNumber(text, pos, 2);
  if (!day) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (pos < text.size()) {
    if (!Expect(text, pos, ' ')) return std::nullopt;
    auto h = ReadNumber(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return std::nullopt;
    auto m = ReadNumber(text, pos, 2);
    if (!m) return std::nullopt;
    std::optional<int> s = 0;
    // Seconds stay 0 if the text ends after the minutes. Once anything follows, it must be a colon
    // with a number, so "3:04:" fails.
    if (pos < text.size() && (!Expect(text, pos, ':') || !(s = ReadNumber(text, pos, 2)))) {
      return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    hour = *h;
    minute = *m;
    second = *s;
  }
  return TryCreate(*year, *month, *day, hour, minute, second, 0, kind);
}

}  // namespace engine
