#pragma once
#include "engine/math/Vector3.h"

// One planned shot: where it lands, how long it flies, the physics gravity during the flight,
// the velocity to give the body (already made to fly the exact parabola on the fixed step) and
// the spin, when the shot gives one.
struct Flight {
  engine::Vector3 target;
  float time = 0.0f;
  engine::Vector3 gravity;
  engine::Vector3 velocity;
  bool hasSpin = false;
  engine::Vector3 spin;
};
