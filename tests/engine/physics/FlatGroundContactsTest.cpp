#include "engine/physics/FlatGroundContacts.h"

#include "engine/physics/BulletWorld.h"
#include "engine/physics/OneChildCompoundCollision.h"
#include "engine/physics/CapsuleBoxCollision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
namespace {

using testing::ContactRecorder;

constexpr float kStep = 0.02f;

// A player-like body: a root with the rigid body, turning about the up axis only, and a child
// holding an upright capsule whose bottom is at the root.
GameObject* Player(Vector3 at, bool upright = true) {
  GameObject* root = GameObject::Create("player");
  root->transform().SetPosition(at);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(10.0f);
  if (upright) body->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  GameObject* model = GameObject::Create("model", root);
  auto* capsule = model->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.6f);
  capsule->SetCenter({0.0f, 0.8f, 0.0f});
  PhysicMaterial grip;
  grip.friction = 1.0f;
  capsule->SetMaterial(grip);
  return root;
}

// A static box whose top is at `top`, turned about the up axis by `yaw` degrees.
GameObject* Ground(const std::string& name, Vector3 centre, Vector3 size, float top, float yaw = 0.0f,
                   float bounce = 0.0f) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition({centre.x, top - size.y * 0.5f, centre.z});
  o->transform().SetEulerAngles({0.0f, yaw, 0.0f});
  auto* box = o->AddComponent<BoxCollider>();
  box->SetSize(size);
  PhysicMaterial surface;
  surface.bounciness = bounce;
  box->SetMaterial(surface);
  return o;
}

// What a run leaves behind: the player's path, step by step, and every contact callback it heard.
struct Track {
  std::vector<Vector3> positions;
  std::vector<Vector3> velocities;
  std::vector<std::string> events;
};

// Builds a scene in an engine of its own, with the world's own ground contacts on or off, and
// steps it; `drive` runs before every step with the step's number and the player's body.
struct Scene {
  std::function<GameObject*()> build;  // returns the player
  std::function<void(int, Rigidbody&)> drive = [](int, Rigidbody&) {};
  int steps = 150;

  Track Play(bool flatGround) const {
    Track run;
    Engine engine;
    PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
    world->SetFlatGroundContacts(flatGround);
    GameObject* player = build();
    player->AddComponent<ContactRecorder>(&run.events);
    auto& body = *player->GetComponent<Rigidbody>();
    for (int i = 0; i < steps; ++i) {
      if (drive) drive(i, body);
      engine.StepFrames(1, kStep);
      run.positions.push_back(player->transform().position());
      run.velocities.push_back(body.velocity());
    }
    return run;
  }
};

// Step for step within a centimetre. (A body resting exactly on the surface loses its contact
// for one step whenever rounding lifts it clear, in Bullet's contacts as in the world's, and
// drops 4 mm; the two do not lose it on the same step.)
void ExpectClose(const Track& ours, const Track& bullets, const std::string& what) {
  ASSERT_EQ(ours.positions.size(), bullets.positions.size());
  for (std::size_t i = 0; i < ours.positions.size(); ++i) {
    ASSERT_LT((ours.positions[i] - bullets.positions[i]).Magnitude(), 0.01f) << what << ", step " << i;
  }
  EXPECT_LT((ours.velocities.back() - bullets.velocities.back()).Magnitude(), 0.05f) << what;
}

void ExpectSameBits(const Track& a, const Track& b, const std::string& what) {
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (std::size_t i = 0; i < a.positions.size(); ++i) {
    ASSERT_EQ(a.positions[i], b.positions[i]) << what << ", step " << i;
    ASSERT_EQ(a.velocities[i], b.velocities[i]) << what << ", step " << i;
  }
  EXPECT_EQ(a.events, b.events) << what;
}

// The world's own contacts follow Bullet's: landing, resting, sliding to a stop under friction,
// running under a force, bouncing, on a box turned about the up axis, and stepping off the court
// onto the lower desk.
TEST(FlatGroundContactsTest, BodiesMoveAsBulletMovesThem) {
  auto court = [] { Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f); };
  struct Case {
    std::string name;
    Scene scene;
  } cases[] = {
      {"landing and resting", {[&] {
         court();
         return Player({0.5f, 0.6f, -1.0f});
       }}},
      {"sliding to a stop", {[&] {
                               court();
                               return Player({0, 0, 0});
                             },
                             [](int i, Rigidbody& b) {
                               if (i == 5) b.SetVelocity({4, 0, 1});
                             }}},
      {"running under a force", {[&] {
                                   court();
                                   return Player({-3, 0, 0});
                                 },
                                 [](int i, Rigidbody& b) {
                                   if (i < 60) b.AddForce({12, -1, 4}, ForceMode::Acceleration);
                                 }}},
      {"bouncing", {[] {
         Ground("trampoline", {0, 0, 0}, {6, 1, 6}, 0.0f, 0.0f, 0.9f);
         return Player({0, 2.0f, 0});
       }}},
      {"on a turned box", {[] {
                             Ground("desk", {0, 0, 0}, {5, 1, 12}, 0.0f, 90.0f);
                             return Player({1, 0.3f, 0.5f});
                           },
                           [](int i, Rigidbody& b) {
                             if (i == 20) b.SetVelocity({-3, 0, 2});
                           }}},
      {"from the court onto the desk", {[&] {
                                          court();
                                          Ground("desk", {0, 0, 0}, {20, 1, 30}, -0.03f);
                                          return Player({3.5f, 0, 0});
                                        },
                                        [](int i, Rigidbody& b) {
                                          if (i < 60) b.AddForce({30, 0, 0}, ForceMode::Acceleration);
                                        }}},
  };
  for (const Case& c : cases) {
    Track bullets = c.scene.Play(false);
    Track ours = c.scene.Play(true);
    ExpectClose(ours, bullets, c.name);
    EXPECT_FALSE(ours.events.empty()) << c.name;
  }
}

// What the world does not take stays Bullet's to the bit: a body that may tilt, one standing
// across an edge, one sunk deep into the box, and a ball.
TEST(FlatGroundContactsTest, WhatItDoesNotTakeStaysBulletsToTheBit) {
  struct Case {
    std::string name;
    Scene scene;
  } cases[] = {
      {"free to tilt", {[] {
         Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
         return Player({0, 0.2f, 0}, false);
       }}},
      {"across the edge", {[] {
                             Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
                             return Player({4.62f, 0.1f, 0});
                           }}},
      {"sunk deep", {[] {
         Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
         return Player({0, -0.2f, 0});
       },
                     {},
                     3}},
      {"a ball", {[] {
         Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
         GameObject* ball = GameObject::Create("ball");
         ball->transform().SetPosition({0, 1, 0});
         ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
         ball->AddComponent<Rigidbody>()->SetMass(1.0f);
         return ball;
       }}},
  };
  for (const Case& c : cases) ExpectSameBits(c.scene.Play(true), c.scene.Play(false), c.name);
}

// Landing is heard on the same step as with Bullet's contacts, with the court, one point under
// the body and a normal pointing up at it; an asleep body keeps touching; a jump ends it.
TEST(FlatGroundContactsTest, ContactsAreHeardAsBulletsWere) {
  auto play = [](bool flat, Collision* landing) {
    std::vector<std::string> heard;
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsWorld>())->SetFlatGroundContacts(flat);
    Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
    GameObject* player = Player({0, 0.3f, 0});
    auto* recorder = player->AddComponent<ContactRecorder>(&heard);
    auto& body = *player->GetComponent<Rigidbody>();
    engine.StepFrames(30, kStep);
    body.Sleep();
    engine.StepFrames(30, kStep);
    body.WakeUp();
    body.SetVelocity({0, 5, 0});
    engine.StepFrames(3, kStep);
    *landing = recorder->lastEnter;
    return heard;
  };
  Collision ours, bullets;
  std::vector<std::string> heard = play(true, &ours);
  EXPECT_EQ(heard, play(false, &bullets));
  ASSERT_EQ(heard.size(), 50u);  // 12 steps falling, the landing, 48 steps on the court, the jump
  EXPECT_EQ(heard.front(), "CollisionEnter court");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "CollisionStay court"), 48);
  EXPECT_EQ(heard.back(), "CollisionExit court");
  ASSERT_EQ(ours.contacts.size(), 1u);
  EXPECT_EQ(ours.contacts[0].normal, Vector3(0, 1, 0));
  EXPECT_NEAR(ours.contacts[0].point.x, 0.0f, 1e-6f);
  EXPECT_NEAR(ours.contacts[0].point.y, bullets.contacts[0].point.y, 1e-4f);
}

// A body destroyed by its own landing leaves no point behind for the next step to read.
TEST(FlatGroundContactsTest, ABodyDestroyedOnItsLandingLeavesNothingBehind) {
  class DestroyOnLanding : public Component, public CollisionListener {
   public:
    void OnCollisionEnter(const Collision&) override { gameObject().engine().DestroyImmediate(&gameObject()); }
  };
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>())->SetFlatGroundContacts(true);
  Ground("court", {0, 0, 0}, {9, 1, 18}, 0.0f);
  Player({0, 0.1f, 0})->AddComponent<DestroyOnLanding>();
  Player({1, 0.1f, 0});
  engine.StepFrames(30, kStep);
  EXPECT_EQ(engine::PhysicsWorld::Current()->BodyCount(), 1u);
}

// On a bare world: a body leaving it, or its ground leaving it, takes its points along; a body
// without contact response is not held.
TEST(FlatGroundContactsTest, ObjectsLeavingTheWorldTakeTheirPointsAlong) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  BulletWorld world(&dispatcher, &broadphase, &solver, &configuration);
  CapsuleBoxCollision::Register(dispatcher);
  OneChildCompoundCollision::Register(dispatcher);
  world.setGravity({0, -9.81f, 0});
  world.SetFlatGroundContacts(true);
  btBoxShape floorShape({5, 0.5f, 5});
  btCollisionObject floor;
  floor.setCollisionShape(&floorShape);
  floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
  world.addCollisionObject(&floor);
  btCapsuleShape capsule(0.3f, 1.0f);
  btCompoundShape compound(false, 1);
  compound.addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.8f, 0}), &capsule);
  auto addBody = [&](float x) {
    btVector3 inertia;
    capsule.calculateLocalInertia(10, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(10, nullptr, &compound, inertia);
    info.m_startWorldTransform.setOrigin({x, 0, 0});
    auto body = std::make_unique<btRigidBody>(info);
    body->setAngularFactor({0, 1, 0});
    world.addRigidBody(body.get());
    return body;
  };
  auto first = addBody(0);
  auto second = addBody(2);
  // A body that only senses what it meets is Bullet's, and falls through.
  auto ghost = addBody(-2);
  ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  for (int i = 0; i < 10; ++i) world.stepSimulation(0.02f, 0, 0.02f);
  EXPECT_LT(ghost->getWorldTransform().getOrigin().y(), -0.1f);
  world.removeRigidBody(ghost.get());
  ASSERT_EQ(world.groundContacts().Count(), 2);
  world.removeRigidBody(first.get());
  ASSERT_EQ(world.groundContacts().Count(), 1);
  EXPECT_EQ(world.groundContacts().At(0).body, second.get());
  world.removeCollisionObject(&floor);
  EXPECT_EQ(world.groundContacts().Count(), 0);
  world.removeRigidBody(second.get());
}

}  // namespace
}  // namespace engine
