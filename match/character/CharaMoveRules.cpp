/*
 * Works only on its arguments and keeps no state, so the same input gives the same answer.
 * ChooseFormationPull hands the landing side's cases to LandingSidePull, and WeighsAttackComing
 * must mirror the path through both.
 */
#include "match/character/CharaMoveRules.h"

#include <algorithm>

#include "framework/geometry/CalcManager.h"

// 0.2 becomes 0.3, 0.45 becomes 0.6, and 0.8 passes unchanged; even 0 comes out as 0.3.
float CharaMoveRules::SpeedTier(float moveSpeed) {
  if (moveSpeed <= WALK_SPEED * 0.5f) return WALK_SPEED * 0.5f;
  if (moveSpeed <= WALK_SPEED) return WALK_SPEED;
  return moveSpeed;
}

engine::Vector3 CharaMoveRules::CapSpeed(engine::Vector3 velocity, float maxSpeed) {
  // The length includes y, so vertical speed also uses up the cap: (3, 4, 0) with a cap of 2
  // becomes (1.2, 4, 0).
  float speed = velocity.Magnitude();
  if (speed <= maxSpeed) return velocity;
  engine::Vector3 n = velocity / speed;
  return {n.x * maxSpeed, velocity.y, n.z * maxSpeed};
}

// Cancels only movement that leads further out, so a server already past a limit can still walk
// back.
engine::Vector3 CharaMoveRules::ServeMoveLimit(engine::Vector3 vec, const ServeZone& zone) {
  if (vec.x > 0.0f && zone.worldX > zone.rightX) {
    vec.x = 0.0f;
  } else if (zone.worldX < zone.leftX && vec.x < 0.0f) {
    vec.x = 0.0f;
  }
  float forward = zone.teamNo == 0 ? vec.z : -vec.z;
  if (zone.depth > 0.0f && forward > 0.0f) vec.z = 0.0f;
  if (zone.depth < zone.serveDepth && forward < 0.0f) vec.z = 0.0f;
  return vec;
}

float CharaMoveRules::DetourAngle(const FrontInfo& front, float bodySize) {
  // A moving player counts as close from twice as far, three body sizes against one and a half.
  float limit = (front.isMoving ? 3.0f : 1.5f) * bodySize;
  float angle = front.distance <= limit ? AVOID_ROT_NEAR : AVOID_ROT;
  return front.onRight ? -angle : angle;
}

engine::Vector3 CharaMoveRules::DetourPoint(engine::Vector3 position, engine::Vector3 toGoal, float angle,
                                            float bodySize) {
  engine::Vector3 turned = CalcManager::PosRotation2D(toGoal, {}, angle, CalcManager::AXIS::Y);
  // The minimum length keeps the detour from collapsing when the goal is very near.
  return position + turned.Normalized() * std::max(turned.Magnitude(), 4.0f * bodySize);
}

CharaMoveRules::FormationPull CharaMoveRules::ChooseFormationPull(const FormationInput& in) {
  if (!in.inPlay) return FormationPull::NONE;
  if (in.landingSide) return LandingSidePull(in);
  if (in.serveBall || !in.ballFree) return FormationPull::NONE;
  if (in.ballControlTime <= BALL_CONTROL_TIME_PULL) return FormationPull::MID_COURT;
  return in.frontZone ? FormationPull::NET : FormationPull::NONE;
}

bool CharaMoveRules::WeighsAttackComing(const FormationInput& in) {
  // These conditions repeat the ones that lead to the last lines of LandingSidePull; if either
  // changes alone, that rule may read inputs nobody set.
  return in.inPlay && in.landingSide && !in.serveBall && in.ballFree && in.lastTouchTeamNo >= 0 &&
         in.lastTouchTeamNo == in.teamNo && !in.lastTouch;
}

CharaMoveRules::FormationPull CharaMoveRules::LandingSidePull(const FormationInput& in) {
  if (in.serveBall) return in.frontZone ? FormationPull::MID_COURT : FormationPull::NONE;
  if (!in.ballFree || in.lastTouchTeamNo < 0) return FormationPull::NONE;
  if (in.lastTouchTeamNo != in.teamNo) return in.frontZone ? FormationPull::MID_COURT : FormationPull::NONE;
  // Before the last touch, the whole team moves up only when an attack is coming.
  bool everyone = in.lastTouch || in.frontAttackComing || in.controlCharaSpike;
  return everyone ? FormationPull::MID_COURT : FormationPull::NONE;
}
