#include "framework/debug/ObjectStress.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ObjectStressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine::GameObject::Create("Button");
    o->SetActive(false);
    sprite_ = engine::GameObject::Create("Icon", o);
    sprite_->transform().SetLocalScale({2, 3, 1});
    stress_ = o->AddComponent<ObjectStress>();
    stress_->mSprite = {sprite_};
    stress_->finger.CheckHitObject = [this](const engine::GameObject& g) { return onObject_ && &g == &stress_->gameObject(); };
    stress_->finger.CheckTouchUp = [this] { return lifted_; };
    o->SetActive(true);
  }
  float Factor() const { return sprite_->transform().localScale().x / 2.0f; }
  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }

  engine::Engine engine_;
  engine::GameObject* sprite_ = nullptr;
  ObjectStress* stress_ = nullptr;
  bool onObject_ = false;
  bool lifted_ = false;
};

TEST_F(ObjectStressTest, TheFactorSwingsBetweenOneAndOnePointOneTwo) {
  float lo = 10.0f, hi = 0.0f;
  for (int i = 0; i < 400; ++i) {  // more than two periods of pi seconds
    Step();
    lo = std::min(lo, Factor());
    hi = std::max(hi, Factor());
    EXPECT_NEAR(sprite_->transform().localScale().y / 3.0f, Factor(), 1e-5f);
  }
  EXPECT_GE(lo, 1.0f - 1e-6f);
  EXPECT_NEAR(lo, 1.0f, 1e-3f);
  EXPECT_NEAR(hi, 1.12f, 1e-3f);
}

TEST_F(ObjectStressTest, ATouchFreezesThePulseAndTheReleaseRestartsItAfterAPause) {
  Step(30);
  onObject_ = true;
  const float held = Factor();
  Step(20);
  EXPECT_FLOAT_EQ(Factor(), held);
  lifted_ = true;
  Step();
  onObject_ = lifted_ = false;
  EXPECT_FLOAT_EQ(stress_->PressInterval(), 0.2f);
  EXPECT_FLOAT_EQ(stress_->Time(), 0.0f);
  Step(12);  // 0.2 s of stillness
  EXPECT_FLOAT_EQ(Factor(), held);
  Step(2);
  EXPECT_NEAR(Factor(), 1.06f, 0.01f);  // the start of a cycle
}

TEST_F(ObjectStressTest, TouchesElsewhereDoNotHoldThePulse) {
  stress_->finger.CheckHitObject = [](const engine::GameObject&) { return false; };
  Step(10);
  const float before = Factor();
  Step(10);
  EXPECT_NE(Factor(), before);
}

TEST_F(ObjectStressTest, ResetScaleGivesTheRestingScaleBack) {
  Step(40);
  stress_->ResetScale();
  EXPECT_EQ(sprite_->transform().localScale(), (engine::Vector3{2, 3, 1}));
  EXPECT_FLOAT_EQ(stress_->Time(), 0.0f);
}

}  // namespace
