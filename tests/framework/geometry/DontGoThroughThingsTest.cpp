#include "framework/geometry/DontGoThroughThings.h"

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::testing::ContactRecorder;

constexpr int kBallLayer = 8;
constexpr int kWallLayer = 9;

// The ball and the thin wall do not collide in the physics world unless a test says so, so
// whatever stops the ball or reports the crossing is the sweep alone.
class DontGoThroughThingsTest : public engine::testing::PhysicsFixture {
 protected:
  void SetUp() override {
    engine::Physics::IgnoreLayerCollision(kBallLayer, kWallLayer);
    engine::Physics::SetGravity({0, 0, 0});
    wall_ = Box("Wall", {3, 0, 0}, {0.1f, 4, 4}, kWallLayer);
  }
  // A ball of radius 0.25 at x = 0.5 flying along +x at `speed`, swept against the wall's layer.
  engine::Rigidbody& Launch(float speed) {
    engine::GameObject* ball = Ball("Ball", {0.5f, 0, 0});
    ball->SetLayer(kBallLayer);
    Body(ball).SetUseGravity(false);
    Body(ball).SetDrag(0.0f);
    Body(ball).SetVelocity({speed, 0, 0});
    ball->AddComponent<DontGoThroughThings>()->layerMask = 1 << kWallLayer;
    return Body(ball);
  }
  engine::GameObject* wall_ = nullptr;
};

TEST_F(DontGoThroughThingsTest, FastBodyIsPutBackShortOfASolidWallAndStaysThere) {
  engine::Physics::IgnoreLayerCollision(kBallLayer, kWallLayer, false);
  engine::Rigidbody& body = Launch(50.0f);  // 1 m a step, four times its half size
  Steps(3);
  EXPECT_FLOAT_EQ(body.position().x, 3.5f);  // the discrete step has carried it through
  Steps(1);
  // Back at the hit point on the near face less 90 % of the half size; the physics world then
  // sees the contact and stops it.
  EXPECT_NEAR(body.position().x, 2.95f - 0.225f, 0.01f);
  Steps(10);
  EXPECT_LT(body.position().x, 2.95f);
}

TEST_F(DontGoThroughThingsTest, WithoutTheSweepTheSameBodyTunnels) {
  engine::Physics::IgnoreLayerCollision(kBallLayer, kWallLayer, false);
  engine::Rigidbody& body = Launch(50.0f);
  body.gameObject().GetComponent<DontGoThroughThings>()->SetEnabled(false);
  Steps(10);
  EXPECT_GT(body.position().x, 6.0f);
}

TEST_F(DontGoThroughThingsTest, StepShorterThanTheHalfSizeCastsNoRay) {
  engine::Rigidbody& body = Launch(10.0f);  // 0.2 m a step, under the 0.25 half size
  Steps(30);
  EXPECT_GT(body.position().x, 3.5f);
}

TEST_F(DontGoThroughThingsTest, CrossedTriggerIsToldTheBodyEnteredAndTheBodyFliesOn) {
  wall_->GetComponent<engine::Collider>()->SetIsTrigger(true);
  wall_->AddComponent<ContactRecorder>(&events);
  engine::Rigidbody& body = Launch(50.0f);
  Steps(10);
  EXPECT_EQ(events, std::vector<std::string>{"TriggerEnter Ball"});
  EXPECT_GT(body.position().x, 6.0f);
}

TEST_F(DontGoThroughThingsTest, LayersOutsideTheMaskAreNotSwept) {
  engine::Rigidbody& body = Launch(50.0f);
  body.gameObject().GetComponent<DontGoThroughThings>()->layerMask = 1 << 10;
  Steps(10);
  EXPECT_GT(body.position().x, 6.0f);
}

TEST_F(DontGoThroughThingsTest, WithoutABodyNothingHappens) {
  engine::GameObject* o = Box("Loose", {0, 0, 0}, {1, 1, 1});
  o->AddComponent<DontGoThroughThings>();
  Steps(3);
  EXPECT_EQ(o->transform().position().x, 0.0f);
}

}  // namespace
