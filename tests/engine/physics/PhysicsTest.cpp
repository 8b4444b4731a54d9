/*
 * Exercises the static Physics queries: rays, sphere and capsule sweeps, and sphere overlaps. Most
 * tests look along +x at a row of three boxes that differ in distance, layer and trigger flag, so
 * the name of the box hit tells which filter applied. Several change a layer or a transform and
 * query again without stepping, because queries must see such changes at once. The last test makes
 * a second engine current to show what the calls return when it has no physics world.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Each box is 1 wide, so the faces towards the origin lie at x = 1.5, 3.5 and 5.5, the figures
// behind the distances below.
class PhysicsTest : public testing::PhysicsFixture {
 protected:
  // Three boxes along +x at 2, 4 and 6; the middle one on layer 8, the far one a trigger.
  void SetUp() override {
    near_ = Box("near", {2, 0, 0}, {1, 1, 1});
    middle_ = Box("middle", {4, 0, 0}, {1, 1, 1}, 8);
    far_ = Box("far", {6, 0, 0}, {1, 1, 1});
    far_->GetComponent<BoxCollider>()->SetIsTrigger(true);
  }
  GameObject* near_ = nullptr;
  GameObject* middle_ = nullptr;
  GameObject* far_ = nullptr;
};

// Folds a miss into the name "none", so one string comparison covers both outcomes.
std::string HitName(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers) {
  RaycastHit hit;
  if (!Physics::Raycast(origin, dir, hit, maxDistance, mask, triggers)) return "none";
  return hit.gameObject().name();
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderTheMaskAllows) {
  // With near on the ignored layer, each filter removes one more box: the default mask leaves
  // middle, clearing bit 8 as well leaves far, and refusing triggers leaves nothing.
  near_->SetLayer(Physics::kIgnoreRaycastLayer);
  struct Case {
    int mask;
    bool triggers;
    float maxDistance;
    const char* expected;
  } cases[] = {
      {Physics::kDefaultRaycastLayers, true, Physics::kInfinity, "middle"},  // layer 2 is skipped by default
      {Physics::kAllLayers, true, Physics::kInfinity, "near"},
      {~(1 << 8) & Physics::kDefaultRaycastLayers, true, Physics::kInfinity, "far"},
      {~(1 << 8) & Physics::kDefaultRaycastLayers, false, Physics::kInfinity, "none"},
      {Physics::kAllLayers, true, 1.4f, "none"},  // ends before the first face at 1.5
      {Physics::kAllLayers, true, 1.6f, "near"},
      {1 << 8, true, Physics::kInfinity, "middle"},
      {0, true, Physics::kInfinity, "none"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers), c.expected)
        << "mask " << c.mask << " triggers " << c.triggers << " max " << c.maxDistance;
  }
  // A zero direction gives no ray to follow and has to count as a miss, even with every layer
  // allowed.
  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 0}, 10, Physics::kAllLayers, true), "none");
}

TEST_F(PhysicsTest, RaycastHitGivesPointNormalDistanceAndTriggerFlag) {
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out as 1.5 world units,
  // not 0.75 multiples of the vector.
  ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, {2, 0, 0}, hit));
  EXPECT_EQ(hit.collider, near_->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.2f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_FALSE(hit.isTrigger());
  EXPECT_EQ(hit.rigidbody(), nullptr);

  // Results are expected nearest first, and the trigger is included by default.
  auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject().name(), "near");
  EXPECT_EQ(all[1].gameObject().name(), "middle");
  EXPECT_EQ(all[2].gameObject().name(), "far");
  EXPECT_TRUE(all[2].isTrigger());
}

TEST_F(PhysicsTest, ALayerChangeAffectsTheNextQuery) {
  // This mask admits layer 0 alone, so middle never qualifies; once near leaves that layer, the
  // ray goes on to far.
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 100, 1 << 0, true), "near");
  near_->SetLayer(12);
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 100, 1 << 0, true), "far");
  near_->SetLayer(0);
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 100, 1 << 0, true), "near");
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  near_->transform().SetPosition({2, 5, 0});
  // The first ray shows the old place is empty, the second that the box is found at its new one.
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, true), "middle");
  EXPECT_EQ(HitName({0, 5, 0}, {1, 0, 0}, 100, Physics::kAllLayers, true), "near");
}

// The world looks again only at colliders whose transforms changed since its last look; a change
// above a collider (not on its own object) moves it too, and the next query must see that, with
// and without a step in between.
TEST_F(PhysicsTest, QueriesAndStepsFollowChangesAboveACollider) {
  struct Case {
    const char* what;
    bool onBody;  // the box belongs to a kinematic body between `top` and `middle`
    std::function<void(GameObject& top, GameObject& middle)> change;
  };
  const std::vector<Case> cases{
      {"static, top moved", false, [](GameObject& top, GameObject&) { top.transform().SetPosition({0, 0, 3}); }},
      {"static, top scaled", false, [](GameObject& top, GameObject&) { top.transform().SetLocalScale({1, 2, 1}); }},
      {"static, middle moved", false, [](GameObject&, GameObject& m) { m.transform().SetLocalPosition({1, 1, 0}); }},
      {"body, top moved", true, [](GameObject& top, GameObject&) { top.transform().SetPosition({0, 0, 3}); }},
      {"body, top scaled", true, [](GameObject& top, GameObject&) { top.transform().SetLocalScale({1, 2, 1}); }},
      {"body, middle moved", true, [](GameObject&, GameObject& m) { m.transform().SetLocalPosition({1, 1, 0}); }},
      {"body, middle turned", true,
       [](GameObject&, GameObject& m) { m.transform().SetLocalEulerAngles({0, 90, 0}); }},
  };
  for (bool stepBetween : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (stepBetween ? ", stepped" : ", queried at once"));
      GameObject* top = GameObject::Create("top");
      // Keeps the chain well away from the three boxes of SetUp, which a downward ray could
      // otherwise meet.
      top->transform().SetPosition({0, 0, -10});
      GameObject* holder = top;
      if (c.onBody) {
        holder = GameObject::Create("body", top);
        // Kinematic, so gravity does not carry the box off and only the change under test moves
        // it.
        holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
      }
      GameObject* middle = GameObject::Create("middle", holder);
      middle->transform().SetLocalPosition({0, 1, 0});
      GameObject* boxObject = GameObject::Create("box", middle);
      boxObject->transform().SetLocalPosition({0.5f, 0, 0});
      auto* box = boxObject->AddComponent<BoxCollider>();
      box->SetSize({0.4f, 0.4f, 0.4f});
      // Lets the world take in the starting pose first; otherwise the change would merely be part
      // of its first look.
      Steps(3);
      c.change(*top, *middle);
      if (stepBetween) Steps(1);
      const Transform& t = boxObject->transform();
      Vector3 centre = t.position();
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(centre + Vector3{0, 5, 0}, {0, -1, 0}, hit));
      EXPECT_EQ(hit.collider, box);
      // The expected top comes from the transform itself. With top scaled by 2 in y, the centre
      // rises from 1 to 2 and the half height grows from 0.2 to 0.4, so the ray should stop at
      // 2.4.
      EXPECT_NEAR(hit.point.y, centre.y + 0.2f * t.lossyScale().y, 1e-3f);
      engine.DestroyImmediate(top);
    }
  }
}

// Keeps the order of the query's result, which ElementsAre then checks too.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject().name());
  return names;
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchedCollidersOnTheMaskedLayers) {
  GameObject* ball = Ball("ball", {3, 0, 0}, 0.6f);
  Body(ball).SetUseGravity(false);
  // A radius of 0.6 around x = 3 spans 2.4 to 3.6 and so reaches 0.1 into both neighbours, whose
  // faces are at 2.5 and 3.5; a radius of 0.4 reaches neither.
  EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 0.6f)), ElementsAre("near", "middle", "ball"));
  EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 0.6f, ~(1 << 8))), ElementsAre("near", "ball"));
  EXPECT_THAT(Names(Physics::OverlapSphere({3, 0, 0}, 0.4f, ~(1 << 8))), ElementsAre("ball"));
  // The sphere's lowest point is at y = 0.4, just below far's top at 0.5.
  EXPECT_THAT(Names(Physics::OverlapSphere({6, 0.7f, 0}, 0.3f)), ElementsAre("far"));
  EXPECT_TRUE(Physics::OverlapSphere({6, 0.7f, 0}, 0.3f, Physics::kAllLayers, false).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 3, 0}, 0.5f).empty());
}

TEST_F(PhysicsTest, CapsuleCastHitsTheFirstColliderInItsPathAndSkipsMaskedOnes) {
  RaycastHit hit;
  // An upright capsule from y = -0.3 to 0.3 with radius 0.2 swept along +x.
  ASSERT_TRUE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit, 10));
  EXPECT_EQ(hit.gameObject().name(), "near");
  // The distance is how far the capsule travels before touching, 1.5 less its radius of 0.2, while
  // the hit point lies on the box's face.
  EXPECT_NEAR(hit.distance, 1.3f, 0.01f);
  EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);

  near_->SetLayer(20);  // the caster's own model moved out of the way, as the game does
  ASSERT_TRUE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit, 10, 1 << 8));
  EXPECT_EQ(hit.gameObject().name(), "middle");
  // With near gone from layer 0, only the trigger is left there, so the flag alone decides between
  // a miss and far.
  EXPECT_FALSE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit, 10, 1 << 0, false));
  EXPECT_TRUE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit, 10, 1 << 0, true));
  EXPECT_EQ(hit.gameObject().name(), "far");
  // Contact with middle would need 3.5 - 0.2 = 3.3 of travel.
  EXPECT_FALSE(Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, {1, 0, 0}, hit, 3, 1 << 8));  // too short
  // Passing above the boxes misses them; a capsule lying along z sweeps the same way.
  EXPECT_FALSE(Physics::CapsuleCast({0, 1, 0}, {0, 2, 0}, 0.2f, {1, 0, 0}, hit, 10, Physics::kAllLayers));
  EXPECT_TRUE(Physics::CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.2f, {1, 0, 0}, hit, 10, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject().name(), "near");
}

TEST_F(PhysicsTest, CastsIgnoreCollidersTheyStartInside) {
  RaycastHit hit;
  // The sphere starts at near's centre, so near is passed over and middle is met after 1.2.
  ASSERT_TRUE(Physics::SphereCast({2, 0, 0}, 0.3f, {1, 0, 0}, hit, 10, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject().name(), "middle");
  EXPECT_NEAR(hit.distance, 4 - 0.5f - 0.3f - 2, 0.01f);
}

TEST_F(PhysicsTest, GravityWithoutAWorldReadsTheDefaultAndWritesAreLogged) {
  // The fixture's engine and its boxes still exist, yet the calls below go to the current engine,
  // so even a ray or sphere placed right at near finds nothing.
  Engine bare;  // current now, with no physics world
  Log::Capture log;
  EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
  Physics::SetGravity({0, -1, 0});
  EXPECT_TRUE(log.Contains("gravity set with no physics world"));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(Physics::OverlapSphere({2, 0, 0}, 1).empty());
}

}  // namespace
}  // namespace engine
