#pragma once
#include "engine/datetime/DateTime.h"
#include "framework/core/SingletonCustom.h"

// The backend client. For now it answers the server clock only: the time of the last clock
// step advanced by real time, or, until a clock step has succeeded in this run, the device's
// local time taken when the client started. The request queue builds on this class.
class CloudNetwork : public SingletonCustom<CloudNetwork> {
 public:
  // The server record's update time is Japan time minus this offset.
  static constexpr double SERVER_TIME_OFFSET_HOURS = 9.0;

  engine::DateTime GetClock();

  // A successful clock step: the server record's update time becomes the clock's base.
  void SetServerUpdateTime(engine::DateTime _updateTime);
  bool IsServerClock() const { return isServerClock; }

 protected:
  void Awake() override;

 private:
  void TakeDeviceTime();

  bool isClockTaken = false;
  bool isServerClock = false;
  engine::DateTime clockBase;
  double clockBaseRealtime = 0.0;
};
