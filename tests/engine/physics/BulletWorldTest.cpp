#include "engine/physics/BulletWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A bare world of this class and of Bullet's own, stepped side by side: what the class skips must
// not change a bit of what Bullet would have done.
struct Worlds {
  struct One {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    ~One() {
      for (auto& b : bodies) world->removeRigidBody(b.get());
    }
  };
  One ours, theirs;
  btSphereShape sphere{0.5f};
  btBoxShape wall{{0.02f, 5.0f, 5.0f}};

  Worlds() {
    ours.world = std::make_unique<engine::BulletWorld>(&ours.dispatcher, &ours.broadphase, &ours.solver,
                                                       &ours.configuration);
    theirs.world = std::make_unique<btDiscreteDynamicsWorld>(&theirs.dispatcher, &theirs.broadphase,
                                                             &theirs.solver, &theirs.configuration);
  }

  // The same body in both worlds; returns both.
  std::pair<btRigidBody*, btRigidBody*> Add(float mass, btCollisionShape& shape, btVector3 at, btVector3 velocity) {
    auto add = [&](One& w) {
      btVector3 inertia(0, 0, 0);
      if (mass > 0) shape.calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
      info.m_startWorldTransform.setOrigin(at);
      w.bodies.push_back(std::make_unique<btRigidBody>(info));
      btRigidBody* body = w.bodies.back().get();
      body->setLinearVelocity(velocity);
      body->setAngularVelocity({0.3f, 2.0f, -1.0f});
      body->forceActivationState(DISABLE_DEACTIVATION);
      w.world->addRigidBody(body);
      return body;
    };
    return {add(ours), add(theirs)};
  }

  void Step(int steps) {
    for (int i = 0; i < steps; ++i) {
      ours.world->stepSimulation(1.0f / 60, 0, 1.0f / 60);
      theirs.world->stepSimulation(1.0f / 60, 0, 1.0f / 60);
    }
  }
};

void ExpectSame(const btRigidBody& a, const btRigidBody& b) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.getWorldTransform().getOrigin()[i], b.getWorldTransform().getOrigin()[i]);
    EXPECT_EQ(a.getLinearVelocity()[i], b.getLinearVelocity()[i]);
    EXPECT_EQ(a.getAngularVelocity()[i], b.getAngularVelocity()[i]);
  }
}

TEST(BulletWorldTest, StepsToTheSameBitsAsBulletWithAndWithoutDamping) {
  Worlds w;
  auto plain = w.Add(1.0f, w.sphere, {0, 2, 0}, {1, 3, 0});
  auto damped = w.Add(1.0f, w.sphere, {4, 2, 0}, {1, 3, 0});
  damped.first->setDamping(0.4f, 0.7f);
  damped.second->setDamping(0.4f, 0.7f);
  w.Step(90);
  ExpectSame(*plain.first, *plain.second);
  ExpectSame(*damped.first, *damped.second);
  EXPECT_LT(damped.first->getAngularVelocity().length(), plain.first->getAngularVelocity().length());
}

// A body with a motion threshold still gets Bullet's continuous collision: a fast sphere aimed at a
// thin wall is stopped by it exactly as in Bullet's world, not carried through.
TEST(BulletWorldTest, ContinuousBodiesKeepBulletsSweep) {
  Worlds w;
  w.Add(0.0f, w.wall, {3, 0, 0}, {0, 0, 0});
  auto ball = w.Add(1.0f, w.sphere, {0, 0, 0}, {400, 0, 0});
  for (btRigidBody* b : {ball.first, ball.second}) {
    b->setCcdMotionThreshold(0.25f);
    b->setCcdSweptSphereRadius(0.4f);
  }
  w.Step(3);
  ExpectSame(*ball.first, *ball.second);
  EXPECT_LT(ball.first->getWorldTransform().getOrigin().x(), 3.0f);
}

// A body that does not turn gets its predicted pose and swept bounds without Bullet's rotation
// round trip and second pass over its shape: it lands on a floor, slides along it and into a wall
// as in Bullet's world, bit for bit.
TEST(BulletWorldTest, BodiesThatDoNotTurnStepToTheSameBits) {
  Worlds w;
  btBoxShape floor{{5.0f, 0.5f, 5.0f}};
  w.Add(0.0f, floor, {0, -0.5f, 0}, {0, 0, 0});
  w.Add(0.0f, w.wall, {3, 1, 0}, {0, 0, 0});
  auto slider = w.Add(1.0f, w.sphere, {0, 0.7f, 0}, {4, 0, 1});
  for (btRigidBody* b : {slider.first, slider.second}) {
    b->setAngularFactor(0);
    b->setAngularVelocity({0, 0, 0});
  }
  w.ours.world->setGravity({0, -9.81f, 0});
  w.theirs.world->setGravity({0, -9.81f, 0});
  w.Step(90);
  ExpectSame(*slider.first, *slider.second);
  EXPECT_LT(slider.first->getWorldTransform().getOrigin().x(), 2.5f);
  EXPECT_GT(slider.first->getWorldTransform().getOrigin().y(), 0.4f);
}

}  // namespace
