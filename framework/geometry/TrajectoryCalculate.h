#pragma once

#include "engine/math/Vector3.h"

// Where a thrown body is after a time, from a one-step force or from a starting velocity.
class TrajectoryCalculate {
 public:
  // The force acts as an impulse during one fixed physics step, then the body flies freely.
  static engine::Vector3 Force(engine::Vector3 start, engine::Vector3 force, float mass, engine::Vector3 gravity,
                               float gravityScale, float time);
  static engine::Vector3 Velocity(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 gravity,
                                  float gravityScale, float drag, float time);
};
