#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>

#include "PhysicsFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using testing::ContactRecorder;

class PhysicsWorldTest : public testing::PhysicsFixture {};

TEST_F(PhysicsWorldTest, BallDroppedOnABoxComesToRestOnIt) {
  Box("desk", {0, 0, 0}, {4, 1, 4});
  GameObject* ball = Ball("ball", {0.3f, 3, -0.2f});
  Steps(250);
  Vector3 p = ball->transform().position();
  EXPECT_NEAR(p.y, 0.5f + 0.25f, 0.01f);
  EXPECT_NEAR(p.x, 0.3f, 0.01f);
  EXPECT_NEAR(p.z, -0.2f, 0.01f);
  EXPECT_LT(Body(ball).velocity().Magnitude(), 0.05f);
  EXPECT_TRUE(Body(ball).IsSleeping());
}

// Stopping the solver once its impulses settle keeps a body dropped and pushed along a box on the
// same path as the full ten passes, to far below what anyone sees; a negative threshold means none.
TEST_F(PhysicsWorldTest, AnEarlySolverStopKeepsABodyOnTheFullSolvesPath) {
  auto path = [](float threshold) {
    Engine engine;
    auto* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
    world->SetSolverResidualThreshold(threshold);
    GameObject* desk = GameObject::Create("desk");
    desk->AddComponent<BoxCollider>()->SetSize({8, 1, 8});
    GameObject* ball = GameObject::Create("ball");
    ball->transform().SetPosition({-2.0f, 2.0f, 0.0f});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetVelocity({1.5f, 0.0f, 0.5f});
    std::vector<Vector3> points;
    for (int i = 0; i < 120; ++i) {
      engine.StepFrames(1, 0.02f);
      points.push_back(ball->transform().position());
    }
    return points;
  };
  std::vector<Vector3> full = path(0.0f), early = path(1e-5f);
  for (std::size_t i = 0; i < full.size(); ++i) ASSERT_LT(Vector3::Distance(full[i], early[i]), 1e-3f) << "step " << i;
  EXPECT_NEAR(early.back().y, 0.5f + 0.25f, 0.01f);
  world->SetSolverResidualThreshold(-1.0f);
  EXPECT_EQ(world->solverResidualThreshold(), 0.0f);
}

// Bullet integrates semi-implicitly (velocity first, then position with the new velocity), so after
// n steps of dt a free flight is ½·g·t·dt below the exact parabola. The launch formula the game uses
// is the exact one; this pins down both the stepped law and the size of that shortfall.
TEST_F(PhysicsWorldTest, BallisticLaunchFollowsTheSteppedFlightLaw) {
  const Vector3 start{0, 1, 0};
  const Vector3 target{5, 1.5f, 3};
  const float t = 1.2f;  // 60 steps
  const float g = -9.81f;
  Vector3 launch = (target - start) / t;
  launch.y = (target.y - start.y - 0.5f * g * t * t) / t;

  GameObject* ball = Ball("ball", start);
  Body(ball).SetVelocity(launch);
  Steps(60);
  Vector3 landed = ball->transform().position();

  const float shortfall = 0.5f * -g * t * kStep;  // 0.118 m at 0.02 s
  EXPECT_NEAR(landed.x, target.x, 0.003f);
  EXPECT_NEAR(landed.z, target.z, 0.003f);
  EXPECT_NEAR(landed.y, target.y - shortfall, 0.003f);
  RecordProperty("vertical_error_m", std::to_string(target.y - landed.y));

  // Launching half a step's gravity faster upwards cancels the shortfall at the step times.
  GameObject* corrected = Ball("corrected", start + Vector3{0, 0, 10});
  Body(corrected).SetVelocity(launch - Vector3{0, 0.5f * g * kStep, 0});
  Steps(60);
  Vector3 hit = corrected->transform().position() - Vector3{0, 0, 10};
  EXPECT_NEAR(hit.y, target.y, 0.003f);
  EXPECT_NEAR((hit - target).Magnitude(), 0.0f, 0.003f);
}

std::vector<Vector3> RunBusyScene() {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  GameObject* desk = GameObject::Create("desk");
  desk->AddComponent<BoxCollider>()->SetSize({6, 1, 10});
  std::vector<GameObject*> moving;
  for (int i = 0; i < 6; ++i) {
    GameObject* b = GameObject::Create("ball");
    b->transform().SetPosition({-1.5f + 0.6f * i, 2.0f + 0.3f * i, 0.2f * i});
    b->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* rb = b->AddComponent<Rigidbody>();
    rb->SetVelocity({0.7f * (i - 2), 1.0f, -0.5f * i});
    rb->SetAngularVelocity({0, 0, 3.0f * i});
    moving.push_back(b);
  }
  GameObject* player = GameObject::Create("player");
  player->transform().SetPosition({0, 1.6f, 1});
  player->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                                    RigidbodyConstraints::FreezeRotationZ);
  GameObject* model = GameObject::Create("model", player);
  auto* capsule = model->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.2f);
  moving.push_back(player);
  engine.StepFrames(200, 0.02f);
  std::vector<Vector3> out;
  for (GameObject* o : moving) {
    out.push_back(o->transform().position());
    out.push_back(o->transform().rotation() * Vector3::forward());
  }
  return out;
}

TEST(PhysicsWorldDeterminismTest, TwoIdenticalRunsGiveIdenticalPositions) {
  std::vector<Vector3> first = RunBusyScene();
  std::vector<Vector3> second = RunBusyScene();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
}

TEST_F(PhysicsWorldTest, GravityChangeTakesEffectAtTheNextStep) {
  GameObject* ball = Ball("ball", {0, 10, 0});
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
  Physics::SetGravity({0, 0, 0});
  Steps(5);
  EXPECT_EQ(Body(ball).velocity(), Vector3{});
  EXPECT_EQ(ball->transform().position(), (Vector3{0, 10, 0}));
  Physics::SetGravity({0, -20, 0});
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -20, 0}));
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().y, -20 * kStep, 1e-5f);
  Physics::SetGravity({3, 0, 0});
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 3 * kStep, 1e-5f);
  EXPECT_NEAR(Body(ball).velocity().y, -20 * kStep, 1e-5f);
}

TEST_F(PhysicsWorldTest, BodyWithoutGravityFloats) {
  GameObject* ghost = Ball("ghost", {0, 5, 0});
  Body(ghost).SetUseGravity(false);
  Steps(20);
  EXPECT_EQ(ghost->transform().position(), (Vector3{0, 5, 0}));
  Body(ghost).SetUseGravity(true);
  Steps(1);
  EXPECT_LT(Body(ghost).velocity().y, 0.0f);
}

struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  Vector3 push;
  Vector3 spin;
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class FreezeTest : public testing::PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesHoldUnderForcesContactsAndSetVelocities) {
  const FreezeCase& c = GetParam();
  Box("ramp", {0, 0, 0}, {4, 0.5f, 4})->transform().SetEulerAngles({0, 0, 20});
  GameObject* body = GameObject::Create("body");
  body->transform().SetPosition({0.2f, 1.2f, 0.1f});
  auto* box = body->AddComponent<BoxCollider>();
  box->SetSize({0.5f, 0.5f, 0.5f});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->SetConstraints(c.constraints);
  Vector3 p0 = body->transform().position();
  Quaternion q0 = body->transform().rotation();
  for (int i = 0; i < 60; ++i) {
    rb->AddForce(c.push, ForceMode::Acceleration);
    rb->SetAngularVelocity(rb->angularVelocity() + c.spin);
    Steps(1);
  }
  Vector3 p = body->transform().position();
  Vector3 w = rb->angularVelocity();
  Vector3 e = body->transform().rotation().EulerAngles();
  Vector3 e0 = q0.EulerAngles();
  if (HasConstraint(c.constraints, RigidbodyConstraints::FreezePositionX)) {
    EXPECT_EQ(p.x, p0.x);
  }
  if (HasConstraint(c.constraints, RigidbodyConstraints::FreezePositionY)) {
    EXPECT_EQ(p.y, p0.y);
  }
  if (HasConstraint(c.constraints, RigidbodyConstraints::FreezePositionZ)) {
    EXPECT_EQ(p.z, p0.z);
  }
  if (HasConstraint(c.constraints, RigidbodyConstraints::FreezeRotation)) {
    EXPECT_EQ(w, Vector3{});
    EXPECT_NEAR(Quaternion::Angle(body->transform().rotation(), q0), 0.0f, 0.01f);
  } else if (HasConstraint(c.constraints, RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ)) {
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.x, e0.x), 0.0f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.z, e0.z), 0.0f, 0.05f);
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(e.y, e0.y)), 1.0f);  // yaw stays free
  }
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(
        FreezeCase{"PositionXZ", RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                   {5, 0, -5}, {}},
        FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY, {1, -5, 0}, {}},
        FreezeCase{"RotationXZ", RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ,
                   {2, 0, 1}, {0.3f, 0.2f, 0.3f}},
        FreezeCase{"All", RigidbodyConstraints::FreezeAll, {3, 3, 3}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, TriggerReportsEnterStayAndExitToBothSides) {
  GameObject* gate = Box("gate", {0, 0, 0}, {1, 1, 1});
  gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
  gate->AddComponent<ContactRecorder>(&events);
  GameObject* ball = Ball("ball", {-2, 0, 0});
  std::vector<std::string> ballEvents;
  ball->AddComponent<ContactRecorder>(&ballEvents);
  Body(ball).SetUseGravity(false);
  Body(ball).SetVelocity({5, 0, 0});
  Steps(60);
  EXPECT_EQ(ball->transform().position().y, 0.0f);  // passed through, not pushed
  EXPECT_GT(ball->transform().position().x, 2.0f);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), "TriggerEnter ball");
  EXPECT_EQ(events.back(), "TriggerExit ball");
  EXPECT_EQ(std::count(events.begin(), events.end(), "TriggerEnter ball"), 1);
  EXPECT_THAT(events, Contains("TriggerStay ball"));
  EXPECT_EQ(ballEvents.front(), "TriggerEnter gate");
  EXPECT_EQ(ballEvents.back(), "TriggerExit gate");
}

// Hears only the ends of a contact or a trigger, as most game scripts do.
class EndsRecorder : public Component, public CollisionListener {
 public:
  explicit EndsRecorder(std::vector<std::string>* out) : out_(out) {}
  void OnCollisionEnter(const Collision& c) override { out_->push_back("CollisionEnter " + c.gameObject().name()); }
  void OnCollisionExit(const Collision& c) override { out_->push_back("CollisionExit " + c.gameObject().name()); }
  void OnTriggerEnter(Collider& o) override { out_->push_back("TriggerEnter " + o.gameObject().name()); }
  void OnTriggerExit(Collider& o) override { out_->push_back("TriggerExit " + o.gameObject().name()); }

 private:
  std::vector<std::string>* out_;
};

// A listener without Stay callbacks drops out of the Stay deliveries after the first, and keeps
// hearing each contact's and trigger's start and end, as a listener beside it that has them does.
TEST_F(PhysicsWorldTest, AListenerWithoutStayCallbacksStillHearsStartsAndEnds) {
  Box("desk", {0, 0, 0}, {4, 1, 4});
  GameObject* gate = Box("gate", {0, 2.5f, 0}, {1, 1, 1});
  gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* ball = Ball("ball", {0, 4, 0});
  std::vector<std::string> ends;
  auto* quiet = ball->AddComponent<EndsRecorder>(&ends);
  ball->AddComponent<ContactRecorder>(&events);
  Steps(100);
  Body(ball).SetVelocity({0, 6, 0});
  Steps(100);

  EXPECT_FALSE(quiet->HearsCollisionStay());
  EXPECT_FALSE(quiet->HearsTriggerStay());
  std::vector<std::string> startsAndEnds;
  std::copy_if(events.begin(), events.end(), std::back_inserter(startsAndEnds),
               [](const std::string& e) { return e.find("Stay") == std::string::npos; });
  EXPECT_EQ(ends, startsAndEnds);
  EXPECT_GE(std::count(ends.begin(), ends.end(), "TriggerExit gate"), 2);  // down through it, up and down again
  EXPECT_GE(std::count(ends.begin(), ends.end(), "CollisionExit desk"), 1);
  EXPECT_GT(std::count(events.begin(), events.end(), "CollisionStay desk"), 40);
  EXPECT_THAT(events, Contains("TriggerStay gate"));
}

// Listeners that leave Stay alone stop being asked; one made later, on either object, is asked
// again at once, as is one on a collider that had no listener at all.
TEST_F(PhysicsWorldTest, AListenerMadeLaterHearsStaysEvenWhereNoneWereHeard) {
  GameObject* floor = Box("floor", {0, 0, 0}, {4, 1, 4});
  GameObject* ball = Ball("ball", {0, 1, 0});
  std::vector<std::string> ends;
  ball->AddComponent<EndsRecorder>(&ends);
  Steps(30);  // landed, not yet asleep, its listener deaf to Stay
  ASSERT_THAT(ends, ElementsAre("CollisionEnter floor"));

  ball->AddComponent<ContactRecorder>(&events);
  Steps(1);
  EXPECT_THAT(events, ElementsAre("CollisionStay floor"));
  std::vector<std::string> floorEvents;
  floor->AddComponent<ContactRecorder>(&floorEvents);
  Steps(1);
  EXPECT_THAT(floorEvents, ElementsAre("CollisionStay ball"));
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(PhysicsWorldTest, ContactCallbacksNameTheOtherSideWithItsTagPointNormalAndSpeed) {
  GameObject* desk = Box("desk", {0, 0, 0}, {4, 1, 4});
  desk->SetTag("Field");
  auto* deskRecorder = desk->AddComponent<ContactRecorder>(&events);
  GameObject* ball = Ball("ball", {0, 2, 0});
  ball->SetTag("Ball");
  std::vector<std::string> ballEvents;
  auto* ballRecorder = ball->AddComponent<ContactRecorder>(&ballEvents);
  Steps(60);
  ASSERT_FALSE(ballEvents.empty());
  EXPECT_EQ(ballEvents.front(), "CollisionEnter desk");
  const Collision& hit = ballRecorder->lastEnter;
  EXPECT_EQ(hit.gameObject().tag(), "Field");
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.02f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);
  EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // about √(2·9.81·1.25)
  EXPECT_EQ(deskRecorder->lastEnter.gameObject().tag(), "Ball");
  EXPECT_EQ(deskRecorder->lastEnter.rigidbody, &Body(ball));
  EXPECT_NEAR(deskRecorder->lastEnter.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(deskRecorder->lastEnter.relativeVelocity.y, -4.0f);
  EXPECT_THAT(ballEvents, Contains("CollisionStay desk"));

  Body(ball).SetVelocity({0, 6, 0});
  Steps(10);
  EXPECT_EQ(ballEvents.back(), "CollisionExit desk");
}

TEST_F(PhysicsWorldTest, CallbacksReachTheBodysObjectWhenTheColliderIsOnAChild) {
  Box("floor", {0, 0, 0}, {4, 1, 4})->SetTag("Field");
  GameObject* player = GameObject::Create("player");
  player->transform().SetPosition({0, 1, 0});
  player->AddComponent<Rigidbody>();
  player->AddComponent<ContactRecorder>(&events);
  GameObject* model = GameObject::Create("model", player);
  model->transform().SetLocalPosition({0, 0.6f, 0});
  auto* capsule = model->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.25f);
  capsule->SetHeight(1.2f);
  std::vector<std::string> modelEvents;
  model->AddComponent<ContactRecorder>(&modelEvents);
  Steps(60);
  EXPECT_EQ(capsule->attachedRigidbody(), player->GetComponent<Rigidbody>());
  EXPECT_THAT(events, Contains("CollisionEnter floor"));
  EXPECT_THAT(modelEvents, Contains("CollisionEnter floor"));
  // The capsule's bottom (model at 0.6 above the root, half height 0.6) rests on the floor top.
  EXPECT_NEAR(player->transform().position().y, 0.5f, 0.02f);
}

// Between steps nothing but the world moves here, so its refresh looks at next to nothing; the
// trigger riding on the falling body must still be carried along to meet the pad.
TEST_F(PhysicsWorldTest, ATriggerOnAFallingBodyMeetsWhatTheBodyFallsTowards) {
  Box("pad", {0, 0, 0}, {4, 1, 4});
  GameObject* ball = Ball("ball", {0, 3, 0});
  ball->AddComponent<ContactRecorder>(&events);
  GameObject* sensor = GameObject::Create("sensor", ball);
  auto* zone = sensor->AddComponent<SphereCollider>();
  zone->SetRadius(0.6f);
  zone->SetIsTrigger(true);
  Steps(60);
  EXPECT_THAT(events, Contains("TriggerEnter pad"));
  EXPECT_THAT(events, Contains("CollisionEnter pad"));
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.01f);
}

TEST_F(PhysicsWorldTest, IgnoredLayerPairsPassThroughAndALayerChangeCountsFromTheNextStep) {
  constexpr int kFloor = 9, kGhost = 10;
  world->IgnoreLayerCollision(kFloor, kGhost);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGhost, kFloor));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kFloor, kFloor));
  Box("floor", {0, 0, 0}, {10, 1, 10}, kFloor);
  GameObject* ball = Ball("ball", {0, 1, 0});
  ball->SetLayer(kGhost);
  Steps(40);
  EXPECT_LT(ball->transform().position().y, -0.5f);  // fell through

  GameObject* other = Ball("other", {3, 1, 0});
  other->SetLayer(kGhost);
  Steps(3);  // sinking into the floor
  other->SetLayer(0);
  Steps(60);
  EXPECT_NEAR(other->transform().position().y, 0.75f, 0.02f);

  world->IgnoreLayerCollision(kFloor, kGhost, false);
  EXPECT_FALSE(world->GetIgnoreLayerCollision(kFloor, kGhost));
}

TEST_F(PhysicsWorldTest, DeactivatedColliderStopsCollidingAndComesBackWhenActivated) {
  GameObject* wall = Box("wall", {0, 0, 0}, {1, 4, 4});
  GameObject* ball = Ball("ball", {-2, 0, 0});
  Body(ball).SetUseGravity(false);
  wall->SetActive(false);
  EXPECT_EQ(world->ColliderCount(), 1u);
  Body(ball).SetVelocity({5, 0, 0});
  Steps(30);
  EXPECT_GT(ball->transform().position().x, 0.5f);
  Body(ball).SetPosition({-2, 0, 0});
  Body(ball).SetVelocity({5, 0, 0});
  wall->SetActive(true);
  Steps(30);
  EXPECT_LT(ball->transform().position().x, -0.7f);
}

class Destroyer : public Component, public CollisionListener {
 public:
  void OnCollisionEnter(const Collision& c) override { engine().DestroyImmediate(&c.gameObject()); }
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
  Engine& engine() { return gameObject().engine(); }
};

TEST_F(PhysicsWorldTest, ListenersMayDestroyOrDeactivateWhatTheyTouch) {
  GameObject* floor = Box("floor", {0, 0, 0}, {4, 1, 4});
  floor->AddComponent<ContactRecorder>(&events);
  GameObject* zone = Box("zone", {3, 0, 0}, {1, 1, 1});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  zone->AddComponent<Destroyer>();
  GameObject* first = Ball("first", {0, 1, 0});
  first->AddComponent<Destroyer>();  // destroys the floor on contact
  GameObject* runner = Ball("runner", {3, 3, 0});
  Steps(60);
  EXPECT_FALSE(runner->activeSelf());
  EXPECT_EQ(GameObject::Find("floor"), nullptr);
  EXPECT_LT(first->transform().position().y, 0.0f);  // nothing under it any more
}

TEST_F(PhysicsWorldTest, ListenersAddedOrRemovedDuringAContactAreHeardFromTheNextStep) {
  GameObject* floor = Box("floor", {0, 0, 0}, {4, 1, 4});
  GameObject* ball = Ball("ball", {0, 1, 0});
  Steps(30);  // landed, not yet asleep
  auto* ballRecorder = ball->AddComponent<ContactRecorder>(&events);
  std::vector<std::string> floorEvents;
  floor->AddComponent<ContactRecorder>(&floorEvents);
  Steps(1);
  EXPECT_THAT(events, ElementsAre("CollisionStay floor"));  // the pair was already touching
  EXPECT_THAT(floorEvents, ElementsAre("CollisionStay ball"));
  engine.Destroy(ballRecorder);
  Steps(1);  // heard once more: destruction comes at the end of the frame
  events.clear();
  Steps(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(floorEvents.size(), 5u);
}

// Keeps the last Stay of every other object it touches.
class StayKeeper : public Component, public CollisionListener {
 public:
  void OnCollisionStay(const Collision& c) override { last[c.gameObject().name()] = c; }
  std::map<std::string, Collision> last;
};

TEST_F(PhysicsWorldTest, EachPairGetsItsOwnContactPointsWithNormalsTowardsTheReceiver) {
  auto* floor = Box("floor", {0, 0, 0}, {10, 1, 4})->AddComponent<StayKeeper>();
  struct Crate {
    const char* name;
    float x;
  };
  const Crate crates[] = {{"left", -3.0f}, {"right", 2.0f}};
  std::map<std::string, StayKeeper*> keepers;
  for (const Crate& c : crates) {
    GameObject* crate = Box(c.name, {c.x, 1.0f, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    keepers[c.name] = crate->AddComponent<StayKeeper>();
  }
  Steps(40);
  for (const Crate& c : crates) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(floor->last.count(c.name), 1u);
    const Collision& forFloor = floor->last[c.name];
    const Collision& forCrate = keepers[c.name]->last["floor"];
    EXPECT_GE(forFloor.contacts.size(), 3u);  // a face resting on a face
    ASSERT_EQ(forCrate.contacts.size(), forFloor.contacts.size());
    for (std::size_t i = 0; i < forFloor.contacts.size(); ++i) {
      EXPECT_NEAR(forFloor.contacts[i].point.x, c.x, 0.51f);
      EXPECT_NEAR(forFloor.contacts[i].point.y, 0.5f, 0.02f);
      EXPECT_NEAR(forFloor.contacts[i].normal.y, -1.0f, 1e-3f);
      EXPECT_EQ(forCrate.contacts[i].point, forFloor.contacts[i].point);
      EXPECT_NEAR(forCrate.contacts[i].normal.y, 1.0f, 1e-3f);
    }
  }
}

// Contacts start and end around others that stay: each pair is heard starting and ending exactly
// as often as it does, whatever became of the pairs listed before it.
TEST_F(PhysicsWorldTest, PairsThatComeAndGoAmongStayingOnesStartAndEndOncePerTouch) {
  Box("floor", {0, 0, 0}, {10, 1, 4})->AddComponent<ContactRecorder>(&events);
  const char* names[] = {"a", "b", "c"};
  std::vector<GameObject*> balls;
  for (int i = 0; i < 3; ++i) balls.push_back(Ball(names[i], {-3.0f + 3.0f * static_cast<float>(i), 0.76f, 0}));
  Steps(20);
  Body(balls[0]).SetVelocity({0, 4, 0});
  Steps(10);
  Body(balls[2]).SetVelocity({0, 4, 0});
  Steps(80);
  auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
  EXPECT_EQ(count("CollisionEnter a"), 2);
  EXPECT_EQ(count("CollisionExit a"), 1);
  EXPECT_EQ(count("CollisionEnter b"), 1);
  EXPECT_EQ(count("CollisionExit b"), 0);
  EXPECT_EQ(count("CollisionEnter c"), 2);
  EXPECT_EQ(count("CollisionExit c"), 1);
  EXPECT_EQ(events.back().rfind("CollisionStay", 0), 0u);
}

TEST_F(PhysicsWorldTest, AStaticColliderMovedByCodeIsMetWhereItNowIs) {
  GameObject* shelf = Box("shelf", {10, 0, 0}, {2, 1, 2});
  Steps(5);  // the shelf has settled into the world at rest
  GameObject* ball = Ball("ball", {0, 2, 0});
  Steps(5);
  shelf->transform().SetPosition({0, 0, 0});
  Steps(60);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
}

// A body spinning about y, its box on a child (or deeper) object: a ray must find the box where
// the object's transform puts it, however the local transforms between them compose.
struct ChildPoseCase {
  const char* name;
  Vector3 bodyScale;
  Vector3 childPosition;
  Vector3 childEuler;
  bool grandchild;        // the box sits one level further down, itself turned
  bool detachAfterSteps;  // the box's object moved out from under its body
};

class ChildPoseTest : public testing::PhysicsFixture, public ::testing::WithParamInterface<ChildPoseCase> {
 protected:
  // Where a ray straight down meets the box's top above its centre, from the box's transform.
  static float TopAboveCentre(const BoxCollider& box) {
    const Transform& t = box.transform();
    Vector3 half = Vector3::Scale(box.size() * 0.5f, t.lossyScale());
    Vector3 down = t.rotation().Inverse() * Vector3{0, -1, 0};
    float reach = std::numeric_limits<float>::infinity();
    for (float h : {half.x / std::fabs(down.x), half.y / std::fabs(down.y), half.z / std::fabs(down.z)}) {
      reach = std::min(reach, h);
    }
    return reach;
  }

  static void ExpectFoundWhereItIs(BoxCollider& box) {
    Vector3 centre = box.transform().TransformPoint(box.center());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre + Vector3{0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.point.y, centre.y + TopAboveCentre(box), 0.01f);  // casts on tilted faces stray by mm
  }
};

TEST_P(ChildPoseTest, ABodysColliderIsWhereItsTransformSays) {
  const ChildPoseCase& c = GetParam();
  GameObject* root = GameObject::Create("root");
  root->transform().SetPosition({1, 3, -2});
  root->transform().SetLocalScale(c.bodyScale);
  Rigidbody* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetAngularVelocity({0, 2.5f, 0});
  GameObject* holder = GameObject::Create("child", root);
  holder->transform().SetLocalPosition(c.childPosition);
  holder->transform().SetLocalEulerAngles(c.childEuler);
  if (c.grandchild) {
    holder = GameObject::Create("grandchild", holder);
    holder->transform().SetLocalPosition({0, 0.3f, 0.4f});
    holder->transform().SetLocalEulerAngles({50, 0, 20});
  }
  auto* box = holder->AddComponent<BoxCollider>();
  box->SetSize({0.6f, 0.4f, 0.8f});
  box->SetCenter({0.1f, 0, 0});
  Steps(37);
  if (c.detachAfterSteps) holder->transform().SetParent(nullptr);
  Steps(1);

  ASSERT_EQ(box->attachedRigidbody(), body);
  ExpectFoundWhereItIs(*box);
  // Moved by code in the body's frame, it is found at its new place by the next query.
  holder->transform().SetLocalPosition(holder->transform().localPosition() + Vector3{0, 0, 0.5f});
  ExpectFoundWhereItIs(*box);
}

INSTANTIATE_TEST_SUITE_P(
    Compositions, ChildPoseTest,
    ::testing::Values(ChildPoseCase{"Offset", {1, 1, 1}, {1, 0, 0}, {}, false, false},
                      ChildPoseCase{"TurnedChildOfAScaledBody", {2, 2, 2}, {0.5f, 0.2f, 0}, {0, 30, 60}, false, false},
                      ChildPoseCase{"TurnedGrandchild", {1, 1, 1}, {0.6f, 0, 0}, {0, 45, 30}, true, false},
                      ChildPoseCase{"MovedOutFromUnderItsBody", {1, 1, 1}, {1, 0, 0}, {0, 0, 30}, false, true}),
    [](const ::testing::TestParamInfo<ChildPoseCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, ASpinningBoxKeepsItsAxis) {
  GameObject* box = Box("box", {0, 0, 0}, {1, 0.2f, 3});
  Rigidbody* body = box->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetAngularDrag(0);
  const Vector3 spin{1, 2, 0.5f};  // about no principal axis
  body->SetAngularVelocity(spin);
  Steps(100);
  EXPECT_NEAR((body->angularVelocity() - spin).Magnitude(), 0.0f, 1e-4f);
}

// The transform is given the body's rotation only when Bullet turned it: through turns, pauses
// and turns again, on a root body and on one below a turned parent, it reads what Bullet holds.
TEST_F(PhysicsWorldTest, ATransformFollowsItsBodyThroughTurnsAndPauses) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetRotation(Quaternion::Euler(0, 40, 0));
  GameObject* root = Box("root", {0, 0, 0}, {1, 0.2f, 2});
  GameObject* child = Box("child", {5, 0, 0}, {1, 0.2f, 2});
  child->SetParent(parent);
  for (GameObject* o : {root, child}) {
    auto* body = o->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
  }
  auto follows = [&](const char* when) {
    for (GameObject* o : {root, child}) {
      EXPECT_LT(Quaternion::Angle(o->transform().rotation(), Body(o).rotation()), 0.1f) << o->name() << " " << when;
      EXPECT_LT((o->transform().position() - Body(o).position()).Magnitude(), 1e-5f) << o->name() << " " << when;
    }
  };
  for (GameObject* o : {root, child}) Body(o).SetAngularVelocity({0, 2, 0});
  Steps(5);
  follows("turning");
  Quaternion turned = root->transform().rotation();
  for (GameObject* o : {root, child}) {
    Body(o).SetAngularVelocity({});
    Body(o).SetVelocity({1, 0, 0});
  }
  Steps(5);
  follows("sliding without turning");
  EXPECT_LT(Quaternion::Angle(root->transform().rotation(), turned), 0.1f);
  for (GameObject* o : {root, child}) Body(o).SetAngularVelocity({0, -3, 1});
  Steps(5);
  follows("turning again");
  EXPECT_GT(Quaternion::Angle(root->transform().rotation(), turned), 10.0f);
}

// Code that moves a body's transform between steps moves the body there (a teleport), top-level
// or under a parent; a transform the world itself last wrote is left as Bullet has it.
TEST_F(PhysicsWorldTest, ABodysTransformMovedByCodeBetweenStepsTakesTheBodyThere) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({0, 0, 10});
  GameObject* top = Ball("top", {0, 5, 0});
  GameObject* nested = Ball("nested", {5, 5, 0});
  nested->SetParent(parent);
  for (GameObject* o : {top, nested}) {
    Body(o).SetUseGravity(false);
    Body(o).SetVelocity({1, 0, 0});
  }
  Steps(3);
  struct Move {
    const char* how;
    std::function<void(Transform&)> apply;
  };
  const Move moves[] = {
      {"position", [](Transform& t) { t.SetPosition(t.position() + Vector3{0, 2, 0}); }},
      {"rotation", [](Transform& t) { t.SetRotation(Quaternion::Euler(0, 90, 0)); }},
      {"local position", [](Transform& t) { t.SetLocalPosition(t.localPosition() + Vector3{0, 0, -1}); }},
  };
  for (const Move& move : moves) {
    for (GameObject* o : {top, nested}) {
      Transform& t = o->transform();
      move.apply(t);
      Vector3 placed = t.position();
      Quaternion turned = t.rotation();
      Steps(1);
      EXPECT_LT((Body(o).position() - (placed + Vector3{kStep, 0, 0})).Magnitude(), 1e-4f) << o->name() << " " << move.how;
      EXPECT_LT(Quaternion::Angle(Body(o).rotation(), turned), 0.1f) << o->name() << " " << move.how;
      EXPECT_LT((t.position() - Body(o).position()).Magnitude(), 1e-5f) << o->name() << " " << move.how;
    }
  }
  Vector3 before = Body(top).position();
  Steps(1);
  EXPECT_LT((Body(top).position() - (before + Vector3{kStep, 0, 0})).Magnitude(), 1e-5f);
}

TEST_F(PhysicsWorldTest, EngineTeardownWithLiveBodiesIsClean) {
  Box("floor", {0, 0, 0}, {4, 1, 4});
  GameObject* player = GameObject::Create("player");
  player->AddComponent<Rigidbody>();
  GameObject::Create("model", player)->AddComponent<SphereCollider>();
  Ball("ball", {0, 2, 0});
  Steps(5);
  EXPECT_EQ(world->BodyCount(), 2u);
  EXPECT_EQ(world->ColliderCount(), 3u);
  player->GetComponent<Rigidbody>()->SetEnabled(false);
  EXPECT_EQ(world->BodyCount(), 1u);
  Steps(1);
  EXPECT_EQ(GameObject::Find("player/model")->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}


// Upright players as the match builds them: a body on the root, its capsule on a child model.
class CastTableTest : public testing::PhysicsFixture {
 protected:
  GameObject* Player(const std::string& name, Vector3 position, int layer) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(position);
    GameObject* model = GameObject::Create(name + "/model");
    model->transform().SetParent(&root->transform(), false);
    model->SetLayer(layer);
    auto* capsule = model->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.6f);
    capsule->SetCenter({0, 0.8f, 0});
    root->AddComponent<Rigidbody>()->SetUseGravity(false);
    return root;
  }
};

// Near misses inside the broadphase's padding, grazing hits, a trigger in front, masks and ties
// between mirrored colliders (the winner of a tie is the one Bullet's tree walk meets first);
// a capsule met diagonally, where bounds overlap well before the shapes do, reached, stopped
// short of and started next to or inside.
TEST_F(CastTableTest, CastsReportTheNearestAcceptedColliderOnly) {
  Player("front", {2, 0, 0}, 8);
  Player("beside", {1, 0, 0.53f}, 10);  // passes 3 cm clear of the sweep
  Player("grazed", {1, 0, -0.49f}, 9);  // overlaps the sweep by 1 cm
  Box("even", {2.6f, 0.8f, 0.3f}, {0.2f, 2, 0.4f}, 12);  // mirrored: the sweep meets their edges
  Box("level", {2.6f, 0.8f, -0.3f}, {0.2f, 2, 0.4f}, 12);
  Box("between", {2.6005f, 0.8f, 0}, {0.2f, 2, 0.2f}, 13);  // its face is met before those edges
  Player("left", {3, 0, 0.4f}, 11);
  Player("right", {3, 0, -0.4f}, 11);
  // Off a lane of its own, diagonally: inside the sweep's bounds long before the capsules meet.
  Player("corner", {1.8f, 0, -1.6f}, 14);
  GameObject* zone = Box("zone", {1.2f, 0.8f, 0}, {0.2f, 2, 2}, 8);
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Steps(1);

  struct Case {
    Vector3 from, to, direction;
    float maxDistance;
    int mask;
    bool triggers;
    const char* expected;  // the hit collider's object, or null for a miss
    float distance;
  };
  const Vector3 x{1, 0, 0};
  const Vector3 low{0, 0.3f, 0}, high{0, 1.4f, 0};
  const Vector3 laneLow{0, 0.3f, -2}, laneHigh{0, 1.4f, -2}, ball{1, 0.8f, -2};
  const Case cases[] = {
      {low, high, x, 10, 1 << 8, false, "front/model", 1.5f},
      {low, high, x, 10, 1 << 8, true, "zone", 0.9f},
      {low, high, x, 10, 1 << 9, false, "grazed/model", 1 - std::sqrt(0.5f * 0.5f - 0.49f * 0.49f)},
      {low, high, x, 10, 1 << 10, false, nullptr, 0},
      {low, high, x, 10, (1 << 10) | (1 << 8), false, "front/model", 1.5f},
      {low, high, x, 10, 1 << 11, false, "right/model", 2.7f},
      {low, high, x, 10, 1 << 12, false, "level", 2.3265f},
      {low, high, x, 10, (1 << 12) | (1 << 13), false, "between", 2.3005f},
      {low, high, x, 1.4f, 1 << 8, false, nullptr, 0},
      {{1, 0.8f, -1}, {1, 0.8f, -1}, {0, 0, 1}, 10, 1 << 10, false, "beside/model", 1.03f},
      {{0, 0.8f, 0}, {0, 0.8f, 0}, x, 10, 1 << 10, false, nullptr, 0},
      {{2, 0.3f, 0}, {2, 1.4f, 0}, x, 10, 1 << 8, false, nullptr, 0},  // starts inside front
      {{1, 0.3f, 0}, {1, 1.4f, 0}, x, 10, (1 << 8) | (1 << 9), false, "front/model", 0.5f},  // inside grazed
      {laneLow, laneHigh, x, 10, 1 << 14, false, "corner/model", 1.5f},
      {laneLow, laneHigh, x, 1.52f, 1 << 14, false, "corner/model", 1.5f},
      {laneLow, laneHigh, x, 1.45f, 1 << 14, false, nullptr, 0},  // stops 2 cm short of touching
      {{1.295f, 0.3f, -1.6f}, {1.295f, 1.4f, -1.6f}, x, 10, 1 << 14, false, "corner/model", 0.005f},
      {{1.305f, 0.3f, -1.6f}, {1.305f, 1.4f, -1.6f}, x, 10, 1 << 14, false, nullptr, 0},  // 5 mm into corner
      {{1.6f, 0.3f, -1.8f}, {1.6f, 1.4f, -1.8f}, x, 10, 1 << 14, false, nullptr, 0},  // starts inside corner
      {ball, ball, x, 10, 1 << 14, false, "corner/model", 0.5f},
      {ball, ball, x, 0.45f, 1 << 14, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " from " << c.from.x << "," << c.from.z);
    RaycastHit hit;
    bool found = Physics::CapsuleCast(c.from, c.to, 0.2f, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.001f);
  }
}
}  // namespace
}  // namespace engine
