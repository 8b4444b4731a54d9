/*
 * Runs RigidDecay on a moving, spinning body in a physics world and checks how much velocity and
 * spin each damping takes away. Gravity and angular drag are switched off in Body, so they do not
 * blur the result. The tests set the decay fields after adding the component but before the first
 * step.
 */
#include "framework/geometry/RigidDecay.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;

class RigidDecayTest : public ::testing::Test {
 protected:
  engine::Rigidbody* Body(engine::Vector3 velocity) {
    engine::GameObject* o = engine::GameObject::Create("Ball");
    // Each further body is placed 3 along z, well clear of the last one's 0.25 radius.
    o->transform().SetPosition({0, 0, 3.0f * static_cast<float>(count_++)});
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->SetVelocity(velocity);
    body->SetAngularVelocity({0, 4, 0});
    return body;
  }
  engine::Engine engine_;
  // This initialiser uses engine_, so it must stay declared after it.
  engine::PhysicsWorld* world_ = engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
  int count_ = 0;
};

TEST_F(RigidDecayTest, ADivisorOfTwoHalvesTheVelocityAndQuartersTheSpinEachInterval) {
  engine::Rigidbody* body = Body({4, 0, 0});
  auto* decay = body->gameObject().AddComponent<RigidDecay>();
  decay->DECAY_VELOCITY = 2.0f;
  decay->DECAY_INTERVAL = 0.1f;
  engine_.Step(kStep);  // the first qualifying frame damps at once
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(body->angularVelocity().y, 1.0f, 1e-4f);
  // Five steps of 0.02 make up the 0.1 interval, so exactly one more damping falls due.
  engine_.StepFrames(5, kStep);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->angularVelocity().y, 0.25f, 1e-4f);
}

TEST_F(RigidDecayTest, AnEffectiveSpeedWaitsUntilTheBodyHasSlowed) {
  engine::Rigidbody* body = Body({4, 0, 0});
  auto* decay = body->gameObject().AddComponent<RigidDecay>();
  decay->DECAY_EFFECTIVE_VELOCITY = 3.0f;
  engine_.StepFrames(5, kStep);
  EXPECT_NEAR(body->velocity().x, 4.0f, 1e-4f);
  EXPECT_NEAR(body->angularVelocity().y, 4.0f, 1e-4f);
  // Speed 3 equals the limit and already counts as slow enough.
  body->SetVelocity({3, 0, 0});
  engine_.Step(kStep);
  EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);  // divisor 1: the velocity stays
  // The spin is divided by twice the divisor: 2 * 1 here, and 2 * 2 in the test above.
  EXPECT_NEAR(body->angularVelocity().y, 2.0f, 1e-4f);
}

}  // namespace
