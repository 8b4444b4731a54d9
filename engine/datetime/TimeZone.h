#pragma once
#include <cstdint>
#include <optional>

#include "engine/datetime/TimeSpan.h"

namespace engine {

// The device's local time zone: the offset of local wall-clock time from UTC. It is the
// system's (localtime_r, honouring TZ) unless a test installs a fixed offset.
class TimeZone {
 public:
  // Offset in force at an instant given as UTC ticks since 0001-01-01.
  static TimeSpan OffsetAtUtc(int64_t utcTicks);
  // Offset in force at a local wall-clock time given as ticks since 0001-01-01. In a repeated
  // or a skipped hour it is the smaller of the two offsets (the standard time of the usual
  // daylight-saving rules).
  static TimeSpan OffsetAtLocal(int64_t localTicks);

  static void SetFixedOffset(TimeSpan offset);
  static void UseSystem();
  static std::optional<TimeSpan> FixedOffset();

  // Installs a fixed offset for the lifetime of the object, then puts back what was there.
  class ScopedFixedOffset {
   public:
    explicit ScopedFixedOffset(TimeSpan offset);
    ~ScopedFixedOffset();
    ScopedFixedOffset(const ScopedFixedOffset&) = delete;
    ScopedFixedOffset& operator=(const ScopedFixedOffset&) = delete;

   private:
    std::optional<TimeSpan> previous_;
  };

 private:
  static TimeSpan SystemOffsetAtUtc(int64_t utcTicks);
  static TimeSpan SystemOffsetAtLocal(int64_t localTicks);
};

}  // namespace engine
