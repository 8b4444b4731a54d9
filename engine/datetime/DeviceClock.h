#pragma once
#include <cstdint>

#include "engine/datetime/DateTime.h"

namespace engine {

// What the device says the time is. Game code reads DeviceClock::Current(); tests install a
// ManualClock so that nothing depends on the wall clock.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  // Local wall-clock date and time (kind Local).
  virtual DateTime Now() const = 0;
  // The same instant in UTC (kind Utc).
  virtual DateTime UtcNow() const = 0;
  // Milliseconds since the device started; never goes backwards while the process runs.
  virtual int64_t UptimeMilliseconds() const = 0;

  // The installed clock, or the system clock when none is installed.
  static DeviceClock& Current();
  // Not owned; nullptr goes back to the system clock. The caller keeps the clock alive
  // while it is installed.
  static void Install(DeviceClock* clock);

  // Installs a clock for the lifetime of the object, then puts back what was there.
  class Scoped {
   public:
    explicit Scoped(DeviceClock& clock);
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    DeviceClock* previous_;
  };

 private:
  static DeviceClock*& Installed();
};

}  // namespace engine
