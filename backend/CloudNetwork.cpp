#include "backend/CloudNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/datetime/DeviceClock.h"

// The client lives from the splash on and survives every scene load; a later copy removes itself.
void CloudNetwork::Awake() {
  if (!CheckInstance()) return;
  gameObject().engine().DontDestroyOnLoad(&gameObject());
  TakeDeviceTime();
}

void CloudNetwork::TakeDeviceTime() {
  clockBase = engine::DeviceClock::Current().Now();
  clockBaseRealtime = engine::Time::RealtimeExact();
  isClockTaken = true;
}

engine::DateTime CloudNetwork::GetClock() {
  if (!isClockTaken) TakeDeviceTime();
  return clockBase.AddSeconds(engine::Time::RealtimeExact() - clockBaseRealtime);
}

void CloudNetwork::SetServerUpdateTime(engine::DateTime _updateTime) {
  clockBase = _updateTime.AddHours(SERVER_TIME_OFFSET_HOURS);
  clockBaseRealtime = engine::Time::RealtimeExact();
  isClockTaken = true;
  isServerClock = true;
}
