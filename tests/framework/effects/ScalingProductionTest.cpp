/*
 * Steps an engine in quarter-second frames and checks that ScalingProduction swings an object's
 * local scale along a sine around a rest scale. SetUp adds the component to an object scaled to 2,
 * and the tests read the result back through Scale(). Game time is controlled through static calls
 * on engine::Time.
 */
#include "framework/effects/ScalingProduction.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kFrame = 0.25f;

class ScalingProductionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = engine::GameObject::Create("Badge");
    object_->transform().SetLocalScale({2, 2, 2});
    auto* scaling = object_->AddComponent<ScalingProduction>();
    scaling->mScalingSpeed = std::numbers::pi_v<float>;  // one swing every 2 s
    scaling->mScalingSize = {1.0f, 0.5f, 0.0f};
  }
  engine::Vector3 Scale() const { return object_->transform().localScale(); }

  engine::Engine engine_;
  engine::GameObject* object_ = nullptr;
};

TEST_F(ScalingProductionTest, SwingsAroundTheFirstFramesScale) {
  // The angle is pi * 0.5, whose sine is 1, so x is 2 + 1 and y is 2 + 0.5, while z has size 0 and
  // keeps its 2.
  engine_.StepFrames(2, kFrame);  // 0.5 s: the top of the swing
  EXPECT_NEAR(Scale().x, 3.0f, 1e-5f);
  EXPECT_NEAR(Scale().y, 2.5f, 1e-5f);
  EXPECT_NEAR(Scale().z, 2.0f, 1e-5f);
  engine_.StepFrames(2, kFrame);  // 1 s: back through the rest scale
  EXPECT_NEAR(Scale().x, 2.0f, 1e-5f);
  engine_.StepFrames(2, kFrame);  // 1.5 s: the bottom
  EXPECT_NEAR(Scale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(Scale().y, 1.5f, 1e-5f);
}

TEST_F(ScalingProductionTest, HoldsWhileGameTimeIsStopped) {
  engine_.StepFrames(1, kFrame);
  const float held = Scale().x;
  engine::Time::SetTimeScale(0.0f);
  engine_.StepFrames(5, kFrame);
  EXPECT_FLOAT_EQ(Scale().x, held);
}

TEST_F(ScalingProductionTest, ScaleChangedBeforeTheFirstFrameIsTheRest) {
  // The component is already attached here, so the rest scale must not be captured at the moment
  // it is added.
  object_->transform().SetLocalScale({1, 1, 1});
  engine_.StepFrames(4, kFrame);  // 1 s: sin(pi) = 0
  EXPECT_NEAR(Scale().x, 1.0f, 1e-5f);
}

}  // namespace
