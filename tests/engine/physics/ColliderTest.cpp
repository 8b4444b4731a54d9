/*
 * Checks that collider settings reach both the reported bounds and the running simulation. Tests
 * build objects through the fixture's helpers, step the world where motion matters, then read back
 * rest heights, ray hits, recorded contact events or the collider count. Rest heights serve as
 * evidence of shape: a ball of radius 0.25 on a top at 0.5 must settle at 0.75, so a wrong size or
 * a missing collider shows up as a wrong y.
 */
#include "engine/physics/Collider.h"

#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"

namespace engine {
namespace {

using ::testing::Contains;

class ColliderTest : public testing::PhysicsFixture {};

// Takes the full size, not half extents, so expected values can be read straight off the scaled
// shape.
void ExpectBounds(const Bounds& b, Vector3 center, Vector3 size) {
  EXPECT_NEAR(b.center.x, center.x, 1e-4f);
  EXPECT_NEAR(b.center.y, center.y, 1e-4f);
  EXPECT_NEAR(b.center.z, center.z, 1e-4f);
  EXPECT_NEAR(b.size().x, size.x, 1e-4f);
  EXPECT_NEAR(b.size().y, size.y, 1e-4f);
  EXPECT_NEAR(b.size().z, size.z, 1e-4f);
}

TEST_F(ColliderTest, SizesFollowTheCentreAndTheWorldScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale({2, 2, 2});
  parent->transform().SetPosition({1, 0, 0});

  GameObject* s = GameObject::Create("sphere", parent);
  s->transform().SetLocalScale({1, 3, 1});
  auto* sphere = s->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  ExpectBounds(sphere->bounds(), {1, 0, 0}, {6, 6, 6});  // the largest axis scale, 6

  GameObject* b = GameObject::Create("box", parent);
  auto* box = b->AddComponent<BoxCollider>();
  box->SetSize({1, 2, 3});
  box->SetCenter({0, 1, 0});
  // The centre offset is scaled too: y is 1 × 2, and x = 1 comes from the parent's position.
  ExpectBounds(box->bounds(), {1, 2, 0}, {2, 4, 6});

  GameObject* c = GameObject::Create("capsule");
  c->transform().SetLocalScale({1, 2, 0.5f});
  auto* capsule = c->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2.0f);
  ExpectBounds(capsule->bounds(), {0, 0, 0}, {1, 4, 1});
  capsule->SetDirection(0);  // along x now: height 2 × 1, radius 0.5 × max(2, 0.5)
  ExpectBounds(capsule->bounds(), {0, 0, 0}, {2, 2, 2});

  // Only the parent changes here, yet the box's bounds must follow: a collider may not keep a
  // world scale from when its size was set.
  parent->transform().SetLocalScale({1, 1, 1});
  ExpectBounds(box->bounds(), {1, 1, 0}, {1, 2, 3});
  EXPECT_TRUE(RaycastHit{}.collider == nullptr);
}

TEST_F(ColliderTest, ScaleChangeReachesTheSimulation) {
  GameObject* floor = Box("floor", {0, 0, 0}, {1, 1, 1});
  GameObject* ball = Ball("ball", {3, 2, 0});
  // Unscaled, the floor ends at x = 0.5 and the ball at x = 3 would fall past it; only the new
  // width of 10, reaching x = 5, can catch it.
  floor->transform().SetLocalScale({10, 1, 10});
  Steps(80);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
}

TEST_F(ColliderTest, TriggerFlagCanBeToggledAtRunTime) {
  GameObject* desk = Box("desk", {0, 0, 0}, {4, 1, 4});
  desk->AddComponent<testing::ContactRecorder>(&events);
  GameObject* ball = Ball("ball", {0, 0.3f, 0});  // starts inside the desk
  auto* sphere = ball->GetComponent<SphereCollider>();
  sphere->SetIsTrigger(true);
  // The ball's centre must climb from 0.3 past 0.75 to clear the desk, so that it is not
  // overlapping when it turns solid.
  Body(ball).SetVelocity({0, 6, 0});
  Steps(10);
  EXPECT_THAT(events, Contains("TriggerEnter ball"));
  EXPECT_THAT(events, Contains("TriggerExit ball"));
  sphere->SetIsTrigger(false);  // clear of the desk now: solid again
  Steps(150);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
  EXPECT_THAT(events, Contains("CollisionEnter ball"));
}

TEST_F(ColliderTest, MeshColliderHoldsABallAndAnswersRays) {
  GameObject* ground = GameObject::Create("ground");
  auto* mesh = ground->AddComponent<MeshCollider>();
  // Two triangles share the diagonal from vertex 0 to vertex 2, both wound to face up. The ball at
  // (0.5, 0.5) and the ray at (-1, -1) meet the mesh right on that seam.
  mesh->SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}}, {0, 2, 1, 0, 3, 2});
  GameObject* ball = Ball("ball", {0.5f, 1, 0.5f});
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-1, 3, -1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, mesh);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  ExpectBounds(mesh->bounds(), {0, 0, 0}, {4, 0, 4});
}

TEST_F(ColliderTest, MeshWithBadIndicesKeepsTheGoodTrianglesAndLogs) {
  Log::Capture log;
  GameObject* ground = GameObject::Create("ground");
  auto* mesh = ground->AddComponent<MeshCollider>();
  // Ten indices make three triangles and one stray. The second triangle names vertex 7 and the
  // third -1, so only 0, 2, 1 survives, and the ray at (1, -1) falls inside it.
  mesh->SetMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}}, {0, 2, 1, 0, 7, 2, -1, 0, 1, 2});
  EXPECT_TRUE(Physics::Raycast({1, 1, -1}, {0, -1, 0}));
  EXPECT_TRUE(log.Contains("2 triangles with a bad index skipped, 1 stray indices ignored"));
  // With no vertices each index is out of range, and the earlier good triangle must go as well.
  mesh->SetMesh({}, {0, 1, 2});
  EXPECT_FALSE(Physics::Raycast({1, 1, -1}, {0, -1, 0}));
}

TEST_F(ColliderTest, ColliderAddedBeforeItsBodyStillJoinsIt) {
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({0, 2, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  EXPECT_EQ(sphere->attachedRigidbody(), rb);
  Box("floor", {0, 0, 0}, {4, 1, 4});
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);  // default radius 0.5
}

// Copying takes the settings but neither the body link nor a place in the world, so destroying the
// copy must leave the floor's own registration alone.
TEST_F(ColliderTest, ClonedCollidersRegisterOnTheirOwn) {
  GameObject* floor = Box("floor", {0, 0, 0}, {4, 1, 4});
  EXPECT_EQ(world->ColliderCount(), 1u);
  auto copy = std::make_unique<BoxCollider>(*floor->GetComponent<BoxCollider>());
  EXPECT_EQ(copy->attachedRigidbody(), nullptr);
  EXPECT_EQ(copy->size(), (Vector3{4, 1, 4}));
  copy.reset();  // never registered: nothing to undo
  EXPECT_EQ(world->ColliderCount(), 1u);
}

}  // namespace
}  // namespace engine
