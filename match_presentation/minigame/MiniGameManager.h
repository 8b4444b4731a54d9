#pragma once
#include "match_presentation/minigame/MiniGameTime.h"

// What remains of an earlier form of the mini-game screen, which no screen carries: the
// cool-down's key and span, read by whoever shows whether the game can be played.
class MiniGameManager {
 public:
  static constexpr const char* PREF_MINIGAME_SAVE_TIME = MiniGameTime::PREF_MINIGAME_SAVE_TIME;
  static constexpr double PREF_MINIGAME_TIME_SPAN = MiniGameTime::PREF_MINIGAME_TIME_SPAN;

  // At least one span has passed on the device clock since the stored start.
  static bool CheckTime();
};
