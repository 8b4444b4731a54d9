#pragma once

#include <cstdint>
#include <string>

#include "engine/datetime/DateTime.h"
#include "engine/datetime/TimeSpan.h"
#include "framework/core/SingletonCustom.h"

// Decides whether a new day has begun since the moment of the last grant. Elapsed time is
// measured by the device's uptime, which the player cannot set; the clock is consulted only
// after the device has restarted.
class DailyConfirmkManager : public SingletonCustom<DailyConfirmkManager> {
 public:
  static constexpr int TIME_ON_THE_DAY = 86400000;
  static constexpr int HOUR_CONVERT_MILLISECONDS = 3600000;
  static constexpr const char* PREF_STANDARD_TIME = "PREF_STANDARD_TIME";
  static constexpr const char* PREF_OPERATION_TIME = "PREF_OPERATION_TIME";
  static constexpr const char* PREF_FIRST_START = "PREF_FIRST_START";

  // Must run before DataUpdate: it loads what DataUpdate uses.
  bool IsDayPasses();
  void DataUpdate();
  void LoadStandardTime();
  engine::DateTime GetStandardTime() const;
  void SaveStandardTime(engine::DateTime _nowTime);
  void SaveOperationTime(int _nowOperationTime);
  // Milliseconds since the device started, kept to 31 bits.
  int GetOperationTime() const;

  bool DEBUG = false;
  int DEBUG_OPERATION_TIME = -1;

  engine::DateTime StandardTime() const { return mStandardTime; }
  engine::DateTime CheckTime() const { return mCheckTime; }

 private:
  int CurrentOperationTime() const;
  int StoredOperationTime() const;
  void DebugLog(const std::string& text) const;

  engine::TimeSpan mOperationTime;
  engine::TimeSpan mOperationTimeOld;
  engine::DateTime mStandardTime;
  engine::TimeSpan mCheckTimeSpan;
  engine::DateTime mCheckTime;
};
