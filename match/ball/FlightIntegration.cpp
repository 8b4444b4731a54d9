/*
 * Adds or takes away half a fixed step of gravity, so the two conversions undo each other for the
 * same gravity and step length.
 */
#include "match/ball/FlightIntegration.h"

#include "engine/core/Time.h"

using engine::Vector3;

namespace {
Vector3 HalfStep(Vector3 gravity) { return gravity * (0.5f * engine::Time::FixedDeltaTime()); }
}  // namespace

Vector3 FlightIntegration::LaunchVelocity(Vector3 parabolaVelocity, Vector3 gravity) {
  return parabolaVelocity - HalfStep(gravity);
}

Vector3 FlightIntegration::ParabolaVelocity(Vector3 bodyVelocity, Vector3 gravity) {
  return bodyVelocity + HalfStep(gravity);
}
