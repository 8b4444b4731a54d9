#pragma once
#include <string>

#include "engine/datetime/DateTime.h"
#include "framework/store/PreferenceKeys.h"

// The mini-game's cool-down on the device clock: one game per 18,000 s from the stored start,
// the countdown text of the lock dialog, and the stored start in the platform's packed form.
class MiniGameTime {
 public:
  static constexpr const char* PREF_MINIGAME_SAVE_TIME = PreferenceKeys::PREF_MINIGAME_SAVE_TIME;
  static constexpr double PREF_MINIGAME_TIME_SPAN = 18000.0;

  // The start read back; 2000-01-01 16:32 local (always unlocked) when never played or unreadable.
  static engine::DateTime GetSaveTime();
  static void SaveTime(engine::DateTime start);
  // A start stored in the future (the device clock was moved back) is stored again as `now`,
  // so the lock lasts one span from now rather than for as long as the clock was moved.
  static void ClampFutureSaveTime(engine::DateTime now);

  static bool CheckTime(engine::DateTime saveTime, engine::DateTime now);
  // "遊べるまであと" and the time left as hh:mm:ss; the hours count whole days too, and a start
  // in the future counts as now.
  static std::string CountdownText(engine::DateTime saveTime, engine::DateTime now);

 private:
  static engine::DateTime DefaultTime();
};
