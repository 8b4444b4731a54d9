#pragma once
#include "engine/datetime/DeviceClock.h"

namespace engine {

// The real clocks: the system's calendar time, converted to local time through TimeZone,
// and the time since boot (suspend included where the system counts it).
class SystemClock : public DeviceClock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
  int64_t UptimeMilliseconds() const override;
};

}  // namespace engine
