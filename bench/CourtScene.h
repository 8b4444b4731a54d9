#pragma once
// The court scene the physics benchmarks share, built twice: once through the engine's physics
// layer and once as a bare Bullet world with the same bodies, shapes, materials, collision
// algorithms, settings and driving, so the two steps can be timed side by side.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/OneChildCompoundCollision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

constexpr float kCourtStep = 0.02f;
constexpr int kCourtStatics = 20;
constexpr int kCourtPlayers = 14;
constexpr float kBallRadius = 0.2f;
constexpr float kBallBounce = 0.7f;
constexpr float kPlayerMass = 60.0f;
constexpr float kPlayerRadius = 0.3f;
constexpr float kPlayerHeight = 1.6f;
constexpr int kSettleSteps = 50;

// The desk, then the net, walls and props standing round it.
struct CourtBox {
  engine::Vector3 size;
  engine::Vector3 position;
};

inline CourtBox CourtStatic(int i) {
  if (i == 0) return {{9, 1, 18}, {0, -0.5f, 0}};
  float a = static_cast<float>(i) * 0.33f;
  return {{0.5f, 1.5f, 0.5f + 0.1f * static_cast<float>(i)}, {6.0f * std::cos(a), 0.75f, 10.0f * std::sin(a)}};
}

inline engine::Vector3 PlayerStart(int i) {
  return {-3.0f + 1.0f * static_cast<float>(i % 7), 0.0f, i < 7 ? -4.0f : 4.0f};
}

// Players run in circles; the ball is thrown up again whenever it comes down.
inline engine::Vector3 PlayerRun(int frame, int i, float verticalSpeed) {
  float a = 0.05f * static_cast<float>(frame) + static_cast<float>(i);
  return {2.0f * std::cos(a), verticalSpeed, 2.0f * std::sin(a)};
}
inline bool BallNeedsThrow(float height) { return height < 0.3f; }
inline const engine::Vector3 kBallThrow{1.5f, 6.0f, -1.0f};

// Through the engine: 20 static box colliders, 14 bodies each with an upright capsule on a child
// object, one bouncing ball.
struct EngineCourt {
  engine::Engine engine;
  engine::PhysicsWorld* world = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  std::vector<engine::Rigidbody*> players;
  engine::Rigidbody* ball = nullptr;
  int frame = 0;

  // flatGround: players' contacts with the flat tops of the boxes made by the world itself.
  explicit EngineCourt(bool flatGround = false) {
    using namespace engine;
    world->SetFlatGroundContacts(flatGround);
    for (int i = 0; i < kCourtStatics; ++i) {
      GameObject* o = GameObject::Create("static");
      CourtBox box = CourtStatic(i);
      o->AddComponent<BoxCollider>()->SetSize(box.size);
      o->transform().SetPosition(box.position);
    }
    for (int i = 0; i < kCourtPlayers; ++i) {
      GameObject* o = GameObject::Create("player");
      o->transform().SetPosition(PlayerStart(i));
      auto* rb = o->AddComponent<Rigidbody>();
      rb->SetMass(kPlayerMass);
      rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
      GameObject* model = GameObject::Create("model", o);
      model->transform().SetLocalPosition({0, kPlayerHeight * 0.5f, 0});
      auto* capsule = model->AddComponent<CapsuleCollider>();
      capsule->SetRadius(kPlayerRadius);
      capsule->SetHeight(kPlayerHeight);
      players.push_back(rb);
    }
    GameObject* b = GameObject::Create("ball");
    b->transform().SetPosition({0, 3, 0});
    PhysicMaterial bouncy;
    bouncy.bounciness = kBallBounce;
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->SetRadius(kBallRadius);
    sphere->SetMaterial(bouncy);
    ball = b->AddComponent<Rigidbody>();
    ball->SetMaxAngularVelocity(20);
    for (int i = 0; i < kSettleSteps; ++i) world->FixedStep(kCourtStep);
  }

  void Step() {
    ++frame;
    for (std::size_t i = 0; i < players.size(); ++i) {
      players[i]->SetVelocity(PlayerRun(frame, static_cast<int>(i), players[i]->velocity().y));
    }
    if (BallNeedsThrow(ball->position().y)) ball->SetVelocity(kBallThrow);
    world->FixedStep(kCourtStep);
  }
};

// The same scene on a bare Bullet world with the engine's collision algorithms and settings, set
// up as a Bullet user would write it by hand: static boxes as plain collision objects, resting so
// their bounds are not refreshed; each body's shape a one-child compound (the capsules lifted onto
// their bodies' feet, the ball's sphere at its centre), as the engine builds them; the dispatcher
// given the engine's capsule-box and one-child compound algorithms; only awake objects' bounds
// refreshed; no gyroscopic term; the engine's world class (Bullet's, less the work these bodies
// never need), with its own flat-ground contacts when the engine's court has them. Friction and bounce are chosen so Bullet's own product rule gives
// the ball and the players against the desk what the engine's average rule gives. So the two
// steps differ only by the wrapper's own work.
struct BareCourt {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  engine::BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btRigidBody*> players;
  btRigidBody* ball = nullptr;
  int frame = 0;

  explicit BareCourt(bool flatGround = false) {
    world.SetFlatGroundContacts(flatGround);
    engine::CapsuleBoxCollision::Register(dispatcher);
    engine::OneChildCompoundCollision::Register(dispatcher);
    world.setForceUpdateAllAabbs(false);
    world.setGravity({0, -9.81f, 0});
    for (int i = 0; i < kCourtStatics; ++i) {
      CourtBox box = CourtStatic(i);
      auto* shape = Keep(std::make_unique<btBoxShape>(ToBt(box.size * 0.5f)));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(box.position)));
      object->setFriction(1.0f);
      object->setRestitution(1.0f);
      object->forceActivationState(ISLAND_SLEEPING);  // resting: its bounds are not refreshed
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
    auto* capsule = Keep(std::make_unique<btCapsuleShape>(kPlayerRadius, kPlayerHeight - 2.0f * kPlayerRadius));
    for (int i = 0; i < kCourtPlayers; ++i) {
      auto* compound = static_cast<btCompoundShape*>(Keep(std::make_unique<btCompoundShape>(false, 1)));
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, kPlayerHeight * 0.5f, 0}), capsule);
      btVector3 inertia;
      capsule->calculateLocalInertia(kPlayerMass, inertia);
      btRigidBody* body = AddBody(kPlayerMass, compound, inertia, PlayerStart(i));
      body->setFriction(0.6f);
      body->setRestitution(0.0f);
      body->setAngularFactor({0, 1, 0});
      players.push_back(body);
    }
    auto* sphere = Keep(std::make_unique<btSphereShape>(kBallRadius));
    auto* ballCompound = static_cast<btCompoundShape*>(Keep(std::make_unique<btCompoundShape>(false, 1)));
    ballCompound->addChildShape(btTransform::getIdentity(), sphere);
    btVector3 inertia;
    sphere->calculateLocalInertia(1.0f, inertia);
    ball = AddBody(1.0f, ballCompound, inertia, {0, 3, 0});
    ball->setFriction(0.6f);
    ball->setRestitution(0.5f * kBallBounce);
    for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(kCourtStep, 0, kCourtStep);
  }

  void Step() {
    ++frame;
    for (std::size_t i = 0; i < players.size(); ++i) {
      engine::Vector3 v = PlayerRun(frame, static_cast<int>(i), players[i]->getLinearVelocity().y());
      players[i]->setLinearVelocity(ToBt(v));
      players[i]->activate(true);
    }
    if (BallNeedsThrow(ball->getWorldTransform().getOrigin().y())) {
      ball->setLinearVelocity(ToBt(kBallThrow));
      ball->activate(true);
    }
    world.stepSimulation(kCourtStep, 0, kCourtStep);
  }

  ~BareCourt() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

 private:
  static btVector3 ToBt(engine::Vector3 v) { return {v.x, v.y, v.z}; }

  btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }

  btRigidBody* AddBody(float mass, btCollisionShape* shape, btVector3 inertia, engine::Vector3 at) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(ToBt(at));
    auto body = std::make_unique<btRigidBody>(info);
    body->setSleepingThresholds(0.1f, 0.1f);
    body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    btRigidBody* raw = body.get();
    world.addRigidBody(raw);
    objects.push_back(std::move(body));
    return raw;
  }
};

}  // namespace bench
