/*
 * Turns distance run into a leg phase, its swing angle and footstep signals, and glides the phase
 * to rest when movement stops.
 */
#include "match/character/CharaRunCycle.h"

#include <cmath>

#include "engine/math/Mathf.h"

float CharaRunCycle::NewSwingAngle() const {
  swingKnown_ = true;
  swingPhaseBits_ = std::bit_cast<std::uint32_t>(runAnimationTime);
  swingAngle_ = SWING_ANGLE * std::sin(2.0f * engine::Mathf::PI * runAnimationTime);
  return swingAngle_;
}

bool CharaRunCycle::Step(float moveLength, float dt) {
  if (moveLength <= MOVE_THRESHOLD) {
    if (!isChangeAnimationNeutral) EaseToRest(dt);
    return false;
  }
  bool footstep = false;
  runAnimationTime += moveLength * runAnimationSpeed * dt;
  // A count of 0 sounds a step on the first movement; after that steps fall at 0.5 and at 1, where
  // the phase wraps.
  if (runAnimationTime >= 0.5f * static_cast<float>(playSeRunCnt)) {
    ++playSeRunCnt;
    footstep = true;
  }
  if (runAnimationTime >= 1.0f) {
    runAnimationTime = 0.0f;
    playSeRunCnt = 1;
  }
  isChangeAnimationNeutral = false;
  return footstep;
}

void CharaRunCycle::EaseToRest(float dt) {
  float& t = runAnimationTime;
  float rest;
  float direction;
  // The nearest rest wins: 0.3 climbs to 0.5, 0.6 sinks to it, at one cycle a second.
  if (t <= 0.25f) {
    rest = 0.0f, direction = -1.0f;
  } else if (t <= 0.5f) {
    rest = 0.5f, direction = 1.0f;
  } else if (t <= 0.75f) {
    rest = 0.5f, direction = -1.0f;
  } else {
    rest = 1.0f, direction = 1.0f;
  }
  t += direction * dt;
  if ((direction < 0.0f && t <= rest) || (direction > 0.0f && t >= rest)) {
    t = rest;
    isChangeAnimationNeutral = true;
  }
}
