/*
 * Keeps one process-wide pointer to the clock in use, with a system clock as fallback when it is
 * null. Scoped installs save and restore that pointer, so they have to end in reverse order of
 * creation.
 */
#include "engine/datetime/DeviceClock.h"

#include "engine/datetime/SystemClock.h"

namespace engine {

DeviceClock*& DeviceClock::Installed() {
  static DeviceClock* clock = nullptr;
  return clock;
}

DeviceClock& DeviceClock::Current() {
  static SystemClock system;
  DeviceClock* installed = Installed();
  return installed != nullptr ? *installed : system;
}

void DeviceClock::Install(DeviceClock* clock) { Installed() = clock; }

DeviceClock::Scoped::Scoped(DeviceClock& clock) : previous_(Installed()) { Install(&clock); }

DeviceClock::Scoped::~Scoped() { Install(previous_); }

}  // namespace engine
