#pragma once
#include "backend/clock/StaminaClock.h"
#include "engine/datetime/DateTime.h"

// The server clock: the device time taken when the client was made until the first start,
// then the last server time plus the real (unscaled) seconds since. It runs on real time so
// that a paused game (time scale 0) does not hold back the day and week changes.
struct Clock {
  bool startClockFlg = false;
  engine::DateTime clockTime;
  engine::DateTime startClockTime;
  double startRealTime = 0.0;
  engine::DateTime clockTimeLast;
  StaminaClock staminaClock;

  // Unstarted, on the device's local time now.
  void Init();
  void Start(engine::DateTime serverTime, double realTimeNow);
  // Moves a started clock on to `realTimeNow`; an unstarted one stands still.
  void Advance(double realTimeNow);
};
