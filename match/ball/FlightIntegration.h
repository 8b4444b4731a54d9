#pragma once
#include "engine/math/Vector3.h"

// The one bridge between the exact parabola the shots are planned on and the physics world,
// which integrates velocity first (see engine/physics/PhysicsWorld.h): a body launched at v0
// sits at x0 + v0·t + ½·g·t·(t + dt) after t = n·dt, half a step's velocity below the parabola.
//
// A launch is therefore given half a step of gravity less than the parabola's velocity; the
// body's samples then lie exactly on the planned parabola at every fixed step, for any flight
// time. The body's velocity read back during the flight is half a step behind the parabola's,
// and is turned back into it before any closed-form prediction.
class FlightIntegration {
 public:
  // The velocity to give the body so that it flies the parabola that starts with `parabolaVelocity`.
  static engine::Vector3 LaunchVelocity(engine::Vector3 parabolaVelocity, engine::Vector3 gravity);
  // The parabola's velocity at the body's current step, from the body's velocity.
  static engine::Vector3 ParabolaVelocity(engine::Vector3 bodyVelocity, engine::Vector3 gravity);
};
