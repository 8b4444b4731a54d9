/*
 * Restarts a server clock and moves it on, working each new time out afresh from the start pair,
 * so skipped calls lose nothing.
 */
#include "backend/clock/Clock.h"

#include "engine/datetime/DeviceClock.h"

void Clock::Init() {
  startClockFlg = false;
  clockTime = engine::DeviceClock::Current().Now();
  clockTimeLast = clockTime;
  startClockTime = {};
  startRealTime = 0.0;
  staminaClock.Init();
}

void Clock::Start(engine::DateTime serverTime, double realTimeNow) {
  startClockTime = serverTime;
  clockTimeLast = serverTime;
  clockTime = serverTime;
  startClockFlg = true;
  startRealTime = realTimeNow;
}

void Clock::Advance(double realTimeNow) {
  // Started at 12:00:00 with real time 50, a call at 80 gives 12:00:30.
  if (startClockFlg) clockTime = startClockTime.AddSeconds(realTimeNow - startRealTime);
}
