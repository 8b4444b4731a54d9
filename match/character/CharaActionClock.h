#pragma once
#include "match/character/CharaActionTimeData.h"
#include "match/character/CharaEnums.h"

// A player's action state with the countdowns its states own: the window of a pass or an
// attack, the time after a spike, the freeze. Stepped once a match frame by the player; what
// follows a countdown's end beyond the state change (emptying the behaviours, the layer) is the
// player's, told by the answer.
class CharaActionClock {
 public:
  enum class Event {
    NONE,
    // A pass, dive or attack window ran out with no ball: now in FREEZE.
    WINDOW_RAN_OUT,
    // The time after a spike hit is over: now in FREEZE.
    SPIKE_AFTER_ENDED,
    // The freeze is over: the player goes back to ordinary play.
    FREEZE_ENDED,
  };

  CharaActionState actionState = CharaActionState::SERVE_STANDBY;
  float actionInterval = 0.0f;
  float freezeTime = 0.0f;
  float spikeAfterTime = 0.0f;
  // A libero's freezes last no time at all.
  bool isLibero = false;
  CharaActionTimeData actionTimeData;

  // Runs the countdown of the current state for one frame of `dt` seconds.
  Event Step(float dt);
  // FREEZE for `time` (0 for a libero).
  void EnterFreeze(float time);
  // A timed state: a pass or attack window of `time`, or SPIKE_AFTER for its table time.
  void StartWindow(CharaActionState state, float time);
  void StartSpikeAfter();

  static bool IsWindowState(CharaActionState state);
};
