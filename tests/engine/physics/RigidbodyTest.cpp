#include "engine/physics/Rigidbody.h"

#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/ConstantForce.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::PhysicsFixture {
 protected:
  // Each one a few units from the last, so they never touch.
  Rigidbody& Floating(float mass = 2.0f) {
    GameObject* o = Ball("body", {0, 0, 3.0f * static_cast<float>(count_++)}, 0.25f, mass);
    Body(o).SetUseGravity(false);
    Body(o).SetAngularDrag(0.0f);
    return Body(o);
  }
  int count_ = 0;
};

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityByTheirOwnRule) {
  struct Case {
    ForceMode mode;
    float expectedDeltaV;  // for 10 units on a 2 kg body over one 0.02 s step
  } cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * kStep},
      {ForceMode::Acceleration, 10.0f * kStep},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    Rigidbody& rb = Floating();
    rb.AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedDeltaV, 1e-5f) << static_cast<int>(c.mode);
    Steps(1);  // forces last one step only
    EXPECT_NEAR(rb.velocity().x, c.expectedDeltaV, 1e-5f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, VelocitySetAfterAnImpulseInTheSameFrameKeepsBoth) {
  Rigidbody& rb = Floating(1.0f);
  rb.AddForce({0, -1, 0}, ForceMode::VelocityChange);
  rb.SetVelocity({0, 0, -2});
  Steps(1);
  EXPECT_NEAR(rb.velocity().y, -1.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, -2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TorqueModesSpinTheBody) {
  Rigidbody& a = Floating();
  a.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  Rigidbody& b = Floating();
  b.AddTorque({0, 3, 0}, ForceMode::Acceleration);
  Steps(1);
  EXPECT_NEAR(a.angularVelocity().y, 3.0f, 1e-4f);
  EXPECT_NEAR(b.angularVelocity().y, 3.0f * kStep, 1e-4f);
}

TEST_F(RigidbodyTest, DragDampsAsOneOverOnePlusDragTimesStep) {
  Rigidbody& rb = Floating();
  rb.SetDrag(5.0f);
  rb.SetAngularDrag(0.0f);
  rb.SetVelocity({10, 0, 0});
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 5.0f * kStep), 1e-4f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAtTheMaximum) {
  Rigidbody& rb = Floating();
  rb.SetAngularDrag(0.0f);
  rb.SetAngularVelocity({0, 100, 0});
  Steps(1);
  EXPECT_NEAR(rb.angularVelocity().Magnitude(), 7.0f, 1e-3f);  // the default cap
  rb.SetMaxAngularVelocity(20.0f);
  rb.SetAngularVelocity({30, 0, 40});
  Steps(1);
  EXPECT_NEAR(rb.angularVelocity().Magnitude(), 20.0f, 1e-3f);
  EXPECT_NEAR(rb.angularVelocity().x / rb.angularVelocity().z, 0.75f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForcesAndResumesWhenReleased) {
  GameObject* ball = Ball("ball", {0, 5, 0});
  Rigidbody& rb = Body(ball);
  rb.SetVelocity({1, 0, 0});
  rb.SetIsKinematic(true);
  rb.SetVelocity({});
  rb.SetAngularVelocity({});
  rb.AddForce({0, 100, 0}, ForceMode::Impulse);
  Steps(10);
  EXPECT_EQ(ball->transform().position(), (Vector3{0, 5, 0}));
  rb.SetIsKinematic(false);
  Steps(1);
  EXPECT_NEAR(rb.velocity().y, -9.81f * kStep, 1e-4f);
  EXPECT_EQ(rb.velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodies) {
  GameObject* pusher = Box("pusher", {0, 0, 0}, {1, 1, 1});
  auto* rb = pusher->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  GameObject* ball = Ball("ball", {1.0f, 0, 0});
  Body(ball).SetUseGravity(false);
  for (int i = 1; i <= 20; ++i) {
    rb->MovePosition({0.05f * i, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-5f);
  EXPECT_GT(ball->transform().position().x, 1.7f);
}

TEST_F(RigidbodyTest, PositionSetThroughTheBodyOrTheTransformTeleports) {
  GameObject* ball = Ball("ball", {0, 5, 0});
  Rigidbody& rb = Body(ball);
  Steps(3);
  rb.SetPosition({2, 8, 1});
  EXPECT_EQ(ball->transform().position(), (Vector3{2, 8, 1}));
  EXPECT_EQ(rb.position(), (Vector3{2, 8, 1}));
  Steps(1);
  EXPECT_NEAR(rb.position().y, 8 + rb.velocity().y * kStep, 1e-4f);
  ball->transform().SetPosition({-3, 1, 0});
  Steps(1);
  EXPECT_NEAR(ball->transform().position().x, -3.0f, 1e-5f);
  EXPECT_LT(ball->transform().position().y, 1.0f);
  rb.SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(Quaternion::Angle(rb.rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

// The world writes a stepped pose through the parent a body has now, and sees it carried along by
// that parent: one moved under another object (in place, or turned and scaled) or back to the top
// level between steps keeps flying where Bullet has it.
TEST_F(RigidbodyTest, ABodyMovedUnderOrOutFromAParentKeepsItsPathInTheWorld) {
  GameObject* plain = GameObject::Create("plain");
  GameObject* turned = GameObject::Create("turned");
  turned->transform().SetPosition({3, 1, -2});
  turned->transform().SetLocalEulerAngles({0, 40, 10});
  turned->transform().SetLocalScale({2, 2, 2});
  GameObject* ball = Ball("ball", {0, 20, 0});
  Rigidbody& rb = Body(ball);
  rb.SetAngularVelocity({0, 1, 0});
  for (GameObject* parent : {plain, static_cast<GameObject*>(nullptr), turned, static_cast<GameObject*>(nullptr)}) {
    SCOPED_TRACE(parent ? parent->name() : "top level");
    Steps(3);
    ball->SetParent(parent);
    Vector3 before = ball->transform().position();
    Steps(2);
    Vector3 now = ball->transform().position();
    EXPECT_LT(now.y, before.y - 0.01f);
    EXPECT_LT(Vector3::Distance(now, rb.position()), 1e-4f);
    EXPECT_LT(Quaternion::Angle(ball->transform().rotation(), rb.rotation()), 0.05f);
    if (!parent) continue;
    parent->transform().SetPosition(parent->transform().position() + Vector3{5, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb.position().x, now.x + 5.0f, 1e-3f);
    EXPECT_LT(Vector3::Distance(ball->transform().position(), rb.position()), 1e-4f);
  }
}

// Queries made between steps find a teleported body where it now lies: its bounds follow the
// teleport at once, the turned extent included.
TEST_F(RigidbodyTest, QueriesFindATurnedOrMovedBodyBeforeTheNextStep) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
    GameObject* bar = Box(kinematic ? "kinematic bar" : "bar", {0, 0, 0}, {4, 0.2f, 0.2f});
    Rigidbody* rb = bar->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(kinematic);
    Steps(1);
    const Vector3 along{1, 0, 0};
    EXPECT_FALSE(Physics::Raycast({-5, 0, 1.5f}, along));
    rb->SetRotation(Quaternion::Euler(0, 90, 0));  // the bar now lies along z
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 1.5f}, along, hit));
    EXPECT_EQ(&hit.gameObject(), bar);
    EXPECT_NEAR(hit.point.x, -0.1f, 1e-4f);
    rb->SetPosition({0, 0, 10});
    EXPECT_FALSE(Physics::Raycast({-5, 0, 1.5f}, along));
    EXPECT_TRUE(Physics::CapsuleCast({-5, -0.5f, 11}, {-5, 0.5f, 11}, 0.3f, along, hit));
    EXPECT_NEAR(hit.distance, 5 - 0.1f - 0.3f, 1e-3f);
    engine.Destroy(bar);
    Steps(1);
  }
}

// A rotation set again before anything moved the body writes nothing; a step, a sleep or code
// moving the transform in between make it a teleport again.
TEST_F(RigidbodyTest, ARotationSetAgainInTheSameStepChangesNothing) {
  Rigidbody& rb = Floating();
  Transform& t = rb.transform();
  const Quaternion turn = Quaternion::Euler(0, 30, 0);
  rb.SetRotation(turn);
  uint64_t written = t.localStamp();
  rb.SetRotation(turn);
  EXPECT_EQ(t.localStamp(), written);

  rb.Sleep();
  rb.SetRotation(turn);
  EXPECT_FALSE(rb.IsSleeping());
  t.SetPosition({4, 0, 0});
  rb.SetRotation(turn);
  EXPECT_EQ(rb.position(), (Vector3{4, 0, 0}));
  written = t.localStamp();
  Steps(1);
  rb.SetRotation(turn);
  EXPECT_GT(t.localStamp(), written);
  EXPECT_LT(Quaternion::Angle(rb.rotation(), turn), 0.1f);
  rb.SetRotation(Quaternion::Euler(0, 60, 0));
  EXPECT_LT(Quaternion::Angle(rb.rotation(), Quaternion::Euler(0, 60, 0)), 0.1f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWokenUp) {
  GameObject* ball = Ball("ball", {0, 5, 0});
  Rigidbody& rb = Body(ball);
  rb.SetVelocity({0, -3, 0});
  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());
  Steps(10);
  EXPECT_EQ(ball->transform().position(), (Vector3{0, 5, 0}));
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
  Steps(1);
  EXPECT_LT(ball->transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, ValuesSetWhileInactiveApplyOnActivation) {
  GameObject* ball = Ball("ball", {0, 0, 0});
  ball->SetActive(false);
  Rigidbody& rb = Body(ball);
  rb.SetUseGravity(false);
  rb.SetVelocity({0, 0, 4});
  EXPECT_EQ(rb.velocity(), (Vector3{0, 0, 4}));
  EXPECT_FALSE(rb.IsSleeping());
  ball->SetActive(true);
  Steps(5);
  EXPECT_NEAR(ball->transform().position().z, 4 * 5 * kStep, 1e-4f);
}

TEST_F(RigidbodyTest, NonPositiveMassIsReplacedAndLogged) {
  Log::Capture log;
  Rigidbody& rb = Floating();
  rb.SetMass(0.0f);
  EXPECT_GT(rb.mass(), 0.0f);
  EXPECT_TRUE(log.Contains("mass must be positive"));
  rb.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ConstantForceAddsEveryStep) {
  Rigidbody& rb = Floating(2.0f);
  rb.gameObject().AddComponent<ConstantForce>()->SetForce({0, 4, 0});
  Steps(2);  // the component's first fixed step comes after its Start
  Steps(10);
  EXPECT_GT(rb.velocity().y, 0.0f);
  float before = rb.velocity().y;
  Steps(1);
  EXPECT_NEAR(rb.velocity().y - before, 4.0f / 2.0f * kStep, 1e-4f);
}

// A ball flung at a thin wall: without continuous collision it passes through between two steps,
// with it the move is cut short where the ball meets the wall (the world's bodies are compounds,
// which Bullet's own clamp leaves alone).
TEST_F(RigidbodyTest, ContinuousCollisionStopsAFastBodyAtAThinWall) {
  for (bool continuous : {false, true}) {
    float z = continuous ? 10.0f : 0.0f;
    Box(continuous ? "wall on" : "wall off", {3, 0, z}, {0.04f, 5, 5});
    Rigidbody& ball = Body(Ball(continuous ? "ball on" : "ball off", {0, 0, z}, 0.2f));
    ball.SetUseGravity(false);
    ball.SetContinuousCollision(continuous);
    ball.SetVelocity({200, 0, 0});
    Steps(3);
    if (continuous) {
      EXPECT_LT(ball.position().x, 3.0f);
    } else {
      EXPECT_GT(ball.position().x, 3.0f);
    }
  }
}

}  // namespace
}  // namespace engine
