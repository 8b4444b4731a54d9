/*
 * Evaluates closed formulas for a position at a given time, with no stepping and no stored state.
 */
#include "framework/geometry/TrajectoryCalculate.h"

#include "engine/core/Time.h"

engine::Vector3 TrajectoryCalculate::Force(engine::Vector3 start, engine::Vector3 force, float mass,
                                           engine::Vector3 gravity, float gravityScale, float time) {
  // Force times step over mass is the speed gained: 100 * 0.02 / 2 gives 1 per second. Mass must
  // not be 0.
  return start + gravity * (0.5f * gravityScale * time * time) + force * (engine::Time::FixedDeltaTime() * time / mass);
}

engine::Vector3 TrajectoryCalculate::Velocity(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 gravity,
                                              float gravityScale, float drag, float time) {
  // A drag of 0 leaves the plain parabola.
  return start + velocity * time + gravity * (0.5f * gravityScale * time * time) - velocity * (0.314159f * drag * time * time);
}
