/*
 * Each shot formula picks a gravity and a flight time and hands them to Launch, which solves the
 * velocity that reaches the target and lowers it for the stepping body. Shots that spin turn that
 * velocity back with ParabolaVelocity before calling Spin, so the spin follows the planned arc.
 * The aim helpers return directions or court fractions, while the targets themselves come in as
 * arguments. Block gives a bare velocity with no target, and PredictDrop works from a flight
 * already under way.
 */
#include "match/ball/FlightPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/geometry/CalcManager.h"
#include "match/ball/FlightIntegration.h"

using engine::Vector3;

namespace {
constexpr float kSpinScale = 0.2f;
constexpr float kOverDepthMin = 1.1f;
constexpr float kOverDepthMax = 1.2f;

// Team 1 looks down the court the other way: its aims have x and z turned round.
Vector3 ConvertWordVec(Vector3 vec, int teamNo) { return teamNo == 0 ? vec : Vector3{-vec.x, vec.y, -vec.z}; }

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// An over-powered shot is aimed past the far end.
float OverDepth(float forwardZ) { return forwardZ * engine::Random::Range(kOverDepthMin, kOverDepthMax); }

// A point passed on the way down through `height`, or the ball's own point when it is not above it.
Vector3 FallThrough(Vector3 ballPos, Vector3 velocity, float gravityY, float height) {
  // With no downward pull, or with the ball already at or under `height`, there is no later fall
  // through it to solve for.
  if (ballPos.y <= height || gravityY >= 0.0f) return {ballPos.x, height, ballPos.z};
  return CalcManager::GetVelocityFallPositionY(velocity, ballPos, height, gravityY);
}
}  // namespace

FlightPlanner::FlightPlanner(Vector3 defGravity, float ballTypeSpeedMag, float ballSize)
    : defGravity_(defGravity), ballTypeSpeedMag_(ballTypeSpeedMag), ballSize_(ballSize) {}

// Weighs the way to mid-court and the way beyond it separately. With half depth 9, hitter at 3 and
// target at 14, the front factor counts 6, the back factor 5, and the plain factor the whole
// distance.
float FlightPlanner::CalcTimeDistanceCorr(float halfDepth, float charaDepth, float targetDepth, float distance) const {
  return actionTimeData.timeDistanceCorrFront * (halfDepth - charaDepth) +
         actionTimeData.timeDistanceCorrBack * (targetDepth - halfDepth) + actionTimeData.timeDistanceCorr * distance;
}

FlightPlanner::ServeTossPush FlightPlanner::ServeToss(Vector3 dir, float gaugeValue, bool isStand, float jump,
                                                      Vector3 right) const {
  // A jump parameter of 10 makes the toss 1.25 times as strong; a standing toss ignores it.
  float power = isStand ? tossPower : tossPower * (jump * 0.025f + 1.0f);
  return {Vector3::up() * power + dir * 0.1f, right * (serveTossRotBase + serveTossRotAdd * gaugeValue)};
}

Vector3 FlightPlanner::JumpServeWobble(Vector3 target, float gaugeValue, bool isTutorial,
                                       float jumpServeShufflePer) const {
  if (gaugeValue < OVER_POWER_BORDER || isTutorial || !CalcManager::IsPerCheck(jumpServeShufflePer)) return target;
  engine::Log::Write(LOG_TAG, "ブレる");
  // The shift grows from 0 at the border to two ball sizes at full gauge: 0.85 is halfway, so x
  // and z each move by one ball size.
  float shift = (gaugeValue - OVER_POWER_BORDER) / (1.0f - OVER_POWER_BORDER) * ballSize_ * 2.0f;
  return target + Vector3{shift, 0.0f, shift};
}

Flight FlightPlanner::StandServe(Vector3 start, Vector3 target, float timeCorr, Vector3 currentSpin) const {
  // Gravity is multiplied by the ball's speed factor and the time divided by it. At factor 2 the
  // flight takes half as long and gravity bends it half as far, so a faster ball also flies
  // flatter.
  Vector3 gravity = defGravity_ * ballTypeSpeedMag_;
  float time = (timeCorr + actionTimeData.standServeTime) / ballTypeSpeedMag_;
  Flight flight = Launch(start, target, time, gravity);
  flight.hasSpin = true;
  flight.spin = Spin(FlightIntegration::ParabolaVelocity(flight.velocity, gravity), currentSpin.SqrMagnitude());
  return flight;
}

Flight FlightPlanner::JumpServe(Vector3 start, Vector3 target, float gaugeValue, float timeCorr, float offense,
                                Vector3 currentSpin) const {
  float power = gaugeValue * 0.2f + 1.0f;
  float param = OffenseCorr(offense);
  // Power, offense and ball speed enter gravity as factors and the time as divisors, so these two
  // lines must change together. A full gauge gives power 1.2.
  Vector3 gravity = defGravity_ * (ballTypeSpeedMag_ * power * param * GRAVITY_MAG_SERVE);
  float time = (timeCorr + actionTimeData.JumpServeTime) / power / param / ballTypeSpeedMag_;
  Flight flight = Launch(start, target, time, gravity);
  flight.hasSpin = true;
  flight.spin = Spin(FlightIntegration::ParabolaVelocity(flight.velocity, gravity), currentSpin.SqrMagnitude());
  return flight;
}

Vector3 FlightPlanner::GetTossDirection(int teamNo, Vector3 vec) {
  Vector3 n = vec.Normalized();
  float ahead = teamNo == 0 ? 1.0f : -1.0f;
  // Backward aims are caught first; otherwise one straight back, with its small x, would pass the
  // next test and become a pass straight ahead. The sideways part is kept and z is set slightly
  // forward.
  if (n.z * ahead < -0.75f) return {n.x, n.y, 0.2f * ahead};
  if (std::fabs(n.x) <= 0.25f) return {0.0f, 0.0f, ahead};
  // Other aims snap to one of two fixed diagonals, about 0.45 sideways to 0.89 ahead, however far
  // the input leans.
  return (Vector3{0.0f, 0.0f, ahead} + Vector3{0.5f * Sign(n.x), 0.0f, 0.0f}).Normalized();
}

Flight FlightPlanner::Toss(Vector3 passerPos, Vector3 start, Vector3 target, float gaugeValue, bool noRotation,
                           Vector3 gravity, Vector3 currentSpin) const {
  // The distance is taken from the passer and not from the ball's start, so it only sets the time;
  // Launch still solves from `start`.
  float distance = Vector3::Distance(passerPos, target);
  float time = gaugeValue * 0.5f + distance * actionTimeData.timeDistanceCorrFront * 0.75f + actionTimeData.tossTime;
  Flight flight = Launch(start, target, time, gravity);
  if (!noRotation) {
    Vector3 planned = FlightIntegration::ParabolaVelocity(flight.velocity, gravity);
    flight.hasSpin = true;
    // The planned speed adds to the spin the ball already has, so a ball that was not spinning
    // still gets some. The serves use the current spin alone.
    flight.spin = Spin(planned, currentSpin.SqrMagnitude() + planned.SqrMagnitude());
  }
  return flight;
}

Vector3 FlightPlanner::CalcSpikeAim(int teamNo, Vector3 vec, float gaugeValue, bool backZone, float halfDepth,
                                    float attackLineDepth, float forwardZ) const {
  // The depth floors hold in the spiker's own view of the court, so both sides reach the same
  // spots: a floor in world depth would let one side aim at the net and the other not.
  Vector3 aim = ConvertWordVec(vec, teamNo);
  aim.z = std::max(aim.z, -0.8f);
  // With the attack line at 6 of a half depth of 9, the floor is -0.33, so a back-zone spike
  // cannot be aimed as short as the general floor allows.
  if (backZone) aim.z = std::max(aim.z, -(1.0f - attackLineDepth / halfDepth));
  aim = ConvertWordVec(aim, teamNo);
  if (gaugeValue >= OVER_POWER_BORDER) {
    engine::Log::Write(LOG_TAG, "オーバー");
    // Set after turning back to world axes, because `forwardZ` already carries the side's sign. It
    // replaces the floored depth and leaves x as aimed.
    aim.z = OverDepth(forwardZ);
  }
  return aim;
}

Flight FlightPlanner::Spike(Vector3 start, Vector3 target, float gaugeValue, float timeCorr, float halfDepth,
                            float charaDepth, float upperNetBorder, bool backZone, float offense) const {
  // How far the ball starts under the net border; zero when it is already above it.
  float below = std::max(upperNetBorder - start.y, 0.0f);
  float power = gaugeValue * 0.2f + 1.0f;
  float height = std::max((halfDepth - charaDepth) * 0.2f, below);
  // A hit from further back or from lower down gets stronger gravity. At gauge 0.5, 3 from the net
  // and above the border, height is 0.6 and power 1.1, giving 1.25 + 1.1 * 0.3 = 1.58.
  float mag = std::min(GRAVITY_MAG_SPIKE_DEF + power * (height * GRAVITY_MAG_SPIKE_ADD), GRAVITY_MAG_SPIKE_MAX);
  // Applied after the cap, so a back-zone spike can reach 2.5.
  if (backZone) mag *= 1.25f;
  float param = OffenseCorr(offense);
  Vector3 gravity = defGravity_ * (mag * ballTypeSpeedMag_ * param);
  // A low start buys extra time, and with it a higher arc.
  float time = (timeCorr + below * actionTimeData.spikeHeightCorr + actionTimeData.spikeTime) / power /
               ballTypeSpeedMag_ / param;
  Flight flight = Launch(start, target, time, gravity);
  Vector3 planned = FlightIntegration::ParabolaVelocity(flight.velocity, gravity);
  flight.hasSpin = true;
  flight.spin = Spin(planned, planned.SqrMagnitude());
  return flight;
}

Vector3 FlightPlanner::CalcAttackAim(Vector3 vec, float gaugeValue, float forwardZ) const {
  Vector3 n = vec.Normalized();
  if (gaugeValue >= OVER_POWER_BORDER) {
    n.z = OverDepth(forwardZ);
    return n;
  }
  // The aim's length grows with the gauge from 0 at the pass border: 0.6 gives (0.6 - 0.25) / 0.7
  // = 0.5.
  return n * ((gaugeValue - PASS_POWER_BORDER) / 0.7f);
}

// The time is fixed whatever the distance, so a farther target means a faster ball.
Flight FlightPlanner::Attack(Vector3 start, Vector3 target, Vector3 gravity) const {
  return Launch(start, target, actionTimeData.attackTime, gravity);
}

Vector3 FlightPlanner::Block(Vector3 vec, Vector3 forward, Vector3 ballVelocity, float gaugeValue, bool nice,
                             bool miss) const {
  // The sign of the input's z is dropped, so the aim leans to the blocker's front even when the
  // stick points back.
  Vector3 v{vec.x, vec.y, std::fabs(vec.z) * forward.z};
  Vector3 dir = (forward + v.Normalized()).Normalized();
  // The incoming velocity is added at full length against a unit direction, so a fast ball mostly
  // keeps its course through a missed block.
  if (miss) dir = (dir + ballVelocity).Normalized();
  Vector3 velocity = dir * (ballVelocity.Magnitude() * 0.3f);
  // Comes after the scaling, so the downward push does not depend on the ball's speed: with the
  // default powers and gauge 0.5 it is 3 + 5 * 0.5 = 5.5.
  if (nice) velocity.y -= blockPowerBase + blockPower * gaugeValue;
  return velocity;
}

// Moves a quarter to three quarters of each measure away from the player, on a random side per
// axis. The result is not held inside the court.
Vector3 FlightPlanner::MissTouchTarget(Vector3 charaPos, Vector3 halfCourtSize) const {
  float signX = CalcManager::RandomPlusOrMinus();
  float x = charaPos.x + signX * halfCourtSize.x * engine::Random::Range(0.25f, 0.75f);
  float signZ = CalcManager::RandomPlusOrMinus();
  float z = charaPos.z + signZ * halfCourtSize.z * engine::Random::Range(0.25f, 0.75f);
  return {x, charaPos.y, z};
}

Flight FlightPlanner::MissTouch(Vector3 start, Vector3 target, Vector3 gravity) const {
  // The distance part keeps a far target from being reached in almost no time when the random part
  // is near 0: 4 units take at least one second.
  float time = actionTimeData.missTouchTime * engine::Random::Range(0.0f, 1.0f) + Vector3::Distance(start, target) * 0.25f;
  return Launch(start, target, time, gravity);
}

DropPrediction FlightPlanner::PredictDrop(Vector3 ballPos, Vector3 bodyVelocity, Vector3 gravity, float groundHeight,
                                          float headHeight) {
  // The closed form below needs the parabola's velocity; the raw body velocity is half a step off
  // and would shift the predicted point.
  Vector3 velocity = FlightIntegration::ParabolaVelocity(bodyVelocity, gravity);
  DropPrediction out;
  out.air = FallThrough(ballPos, velocity, gravity.y, headHeight);
  // The point found at head height is moved down to the court, so both predictions lie on the
  // surface.
  out.air.y = groundHeight;
  out.ground = FallThrough(ballPos, velocity, gravity.y, groundHeight);
  // Once the ball has sunk to head height, the head-height point is merely the ball's own place,
  // so the ground point takes over.
  out.inUse = ballPos.y > headHeight ? out.air : out.ground;
  return out;
}

Flight FlightPlanner::Launch(Vector3 start, Vector3 target, float time, Vector3 gravity) const {
  Flight flight;
  flight.target = target;
  flight.time = time;
  flight.gravity = gravity;
  // The stored velocity is the one for the body. A formula that needs the planned velocity has to
  // convert it back first.
  flight.velocity =
      FlightIntegration::LaunchVelocity(CalcManager::GetVelocityPositionVec(start, target, time, gravity.y), gravity);
  return flight;
}

// The axis is the flight direction turned a right angle about the vertical. Callers pass squared
// lengths as `magnitude`, so doubling the speed gives four times the spin.
Vector3 FlightPlanner::Spin(Vector3 velocity, float magnitude) {
  Vector3 side = CalcManager::PosRotation2D(velocity.Normalized(), Vector3::zero(), 90.0f, CalcManager::AXIS::Y);
  return side * (magnitude * kSpinScale);
}
