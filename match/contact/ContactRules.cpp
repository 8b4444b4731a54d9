/*
 * Judges one ball contact from plain input. Faults are tested first and end the decision; then the
 * side's touch count is worked out, and ChooseHit turns stance and count into a hit. Nothing is
 * kept between calls, so the caller must carry the count.
 */
#include "match/contact/ContactRules.h"

#include <algorithm>

using State = CharaActionState;

ContactRules::Result ContactRules::Decide(const Input& in) {
  Result r;
  r.ballTouchCnt = in.ballTouchCnt;
  // Comes before the serve test, or a server still touching its own serve would get SERVE_MISS.
  if (in.isLastHitter) {
    r.fault = Fault::IGNORED;
    return r;
  }
  if (in.passingOutAntenna) {
    r.fault = Fault::OUT_OF_BOUNDS;
    return r;
  }
  bool ownTeamLast = in.lastHitTeamNo == in.teamNo;
  if (in.serveBall && ownTeamLast) {
    r.fault = Fault::SERVE_MISS;
    return r;
  }
  // A block is no touch: after it the blocking side still has all of its touches.
  bool block = in.state == State::JUMP;
  // With no hitter yet, -1 matches neither side, so a first touch counts as 1.
  if (!ownTeamLast) {
    r.ballTouchCnt = block ? 0 : 1;
  } else if (in.ballTouchCnt >= BALL_TOUCH_LIMIT) {
    r.fault = Fault::FOUR_HITS;
    return r;
  } else if (!block) {
    ++r.ballTouchCnt;
  }
  // Uses the new count: going from 2 to 3 already makes this the last touch.
  r.hit = ChooseHit(in, r.ballTouchCnt >= BALL_TOUCH_LIMIT);
  return r;
}

ContactRules::Hit ContactRules::ChooseHit(const Input& in, bool lastTouched) {
  switch (in.state) {
    case State::TOSS:
    case State::DIVING_TOSS:
      if (in.knockBack) return Hit::MISS_TOUCH;
      return lastTouched ? Hit::ATTACK : Hit::TOSS;
    case State::SPIKE: return in.ballAboveSpikeBorder || lastTouched ? Hit::SPIKE : Hit::TOSS_FULL_POWER;
    case State::DIVING_ATTACK:
    case State::ATTACK: return Hit::ATTACK;
    case State::JUMP: return Hit::BLOCK;
    default:
      if (!in.isLibero) return Hit::MISS_TOUCH;
      return lastTouched ? Hit::LIBERO_ATTACK_ACTION : Hit::LIBERO_TOSS;
  }
}

int ContactRules::RemainingPasses(int ballTouchCnt) { return std::max(BALL_TOUCH_LIMIT - ballTouchCnt, 0); }
