#pragma once
#include <string>

#include "engine/datetime/DateTime.h"
#include "engine/datetime/TimeSpan.h"

// The stamina timer: one heal per 10 minutes of server clock from a stored start. Only the
// clock start arms it; nothing reads its results.
struct StaminaClock {
  static constexpr const char* DEFINE_START_HEAL_TIME = "DEFINE_START_HEAL_TIME";

  engine::TimeSpan healTimeSpan = engine::TimeSpan::FromMinutes(10);
  engine::DateTime startHealTime;
  bool startHealFlg = false;

  void Init() { *this = StaminaClock{}; }
  // Arms the timer from the stored start, or from `now` (stored, not flushed) when none is.
  void StaminaDown(engine::DateTime now);
  // Whole heal periods since the start, never below 0; 0 while not armed.
  int StaminaHeal(engine::DateTime now) const;
  void StaminaHealed(int _heal, bool _maxFlg);
  // "mm:ss" left to the next heal; "00:00" while not armed.
  std::string StaminaWaitingTime(engine::DateTime now) const;
};
