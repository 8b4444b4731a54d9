/*
 * Checks the closed-form positions that TrajectoryCalculate gives for a body launched by a
 * velocity or by a force. Velocity runs over a table of cases, while Force also depends on the
 * fixed time step held in engine::Time, so that test sets the step before its calls.
 */
#include "framework/geometry/TrajectoryCalculate.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TrajectoryCalculateTest, VelocityFollowsGravityAndDrag) {
  // In the half-gravity row y is 1 + 10 * 2 - 0.5 * 5 * 2 * 2 = 11, and x is 1 + 2 * 2 = 5.
  const struct {
    engine::Vector3 start, velocity, gravity;
    float gravityScale, drag, time;
    engine::Vector3 expected;
  } cases[] = {
      {{0, 0, 0}, {2, 10, 0}, {0, -10, 0}, 1.0f, 0.0f, 1.0f, {2, 5, 0}},         // free flight
      {{1, 1, 1}, {2, 10, 0}, {0, -10, 0}, 0.5f, 0.0f, 2.0f, {5, 11, 1}},        // half gravity
      {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 1.0f, 1.0f, 1.0f, {10 - 3.14159f, 0, 0}},  // drag only
      {{3, 4, 5}, {1, 1, 1}, {0, -10, 0}, 1.0f, 2.0f, 0.0f, {3, 4, 5}},          // at time 0
  };
  for (const auto& c : cases) {
    ExpectNear(TrajectoryCalculate::Velocity(c.start, c.velocity, c.gravity, c.gravityScale, c.drag, c.time),
               c.expected);
  }
}

TEST(TrajectoryCalculateTest, ForceActsForOneFixedStep) {
  engine::Engine engine;
  engine::Time::SetFixedDeltaTime(0.02f);
  // 100 N on 2 kg for 0.02 s leaves 1 m/s.
  ExpectNear(TrajectoryCalculate::Force({0, 0, 0}, {100, 0, 0}, 2.0f, {0, -10, 0}, 1.0f, 2.0f), {2, -20, 0});
  // Half the step gives half the launch speed, 0.5 m/s, so x after 2 s drops to 1 while the fall
  // of 20 is unchanged.
  engine::Time::SetFixedDeltaTime(0.01f);
  ExpectNear(TrajectoryCalculate::Force({0, 0, 0}, {100, 0, 0}, 2.0f, {0, -10, 0}, 1.0f, 2.0f), {1, -20, 0});
  ExpectNear(TrajectoryCalculate::Force({0, 1, 0}, {0, 0, 0}, 2.0f, {0, -10, 0}, 0.0f, 2.0f), {0, 1, 0});
}

}  // namespace
