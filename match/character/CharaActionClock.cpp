/*
 * Counts down the timer of the current state and changes state when it reaches zero. Windows and
 * the time after a spike lead into FREEZE, and FREEZE leads to STANDARD.
 */
#include "match/character/CharaActionClock.h"

bool CharaActionClock::IsWindowState(CharaActionState state) {
  return state == CharaActionState::TOSS || state == CharaActionState::DIVING_TOSS ||
         state == CharaActionState::DIVING_ATTACK || state == CharaActionState::ATTACK;
}

// At most one change happens per call, and time left over from `dt` is not carried into the next
// countdown.
CharaActionClock::Event CharaActionClock::Step(float dt) {
  if (IsWindowState(actionState)) {
    actionInterval -= dt;
    if (actionInterval > 0.0f) return Event::NONE;
    EnterFreeze(actionTimeData.freezeTimeToss);
    return Event::WINDOW_RAN_OUT;
  }
  if (actionState == CharaActionState::SPIKE_AFTER) {
    spikeAfterTime -= dt;
    if (spikeAfterTime > 0.0f) return Event::NONE;
    EnterFreeze(CharaActionTimeData::FREEZE_TIME_SPIKE_AFTER);
    return Event::SPIKE_AFTER_ENDED;
  }
  if (actionState == CharaActionState::FREEZE) {
    freezeTime -= dt;
    if (freezeTime > 0.0f) return Event::NONE;
    actionState = CharaActionState::STANDARD;
    return Event::FREEZE_ENDED;
  }
  return Event::NONE;
}

void CharaActionClock::EnterFreeze(float time) {
  // A libero still enters FREEZE, so the next Step with a non-negative `dt` reports FREEZE_ENDED
  // as for other players.
  freezeTime = isLibero ? 0.0f : time;
  actionState = CharaActionState::FREEZE;
}

void CharaActionClock::StartWindow(CharaActionState state, float time) {
  actionState = state;
  actionInterval = time;
}

void CharaActionClock::StartSpikeAfter() {
  actionState = CharaActionState::SPIKE_AFTER;
  spikeAfterTime = actionTimeData.spikeAfterTime;
}
