/*
 * Checks a blinking renderer and the looping tween beneath it. While its object is active the
 * script keeps one ping-pong tween running, which shows the renderer for one interval and hides it
 * for the next; disabling the object ends the tween.
 */
#include "framework/effects/FlashingScript.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FlashingScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TweenSystem::Of(engine_);
    object_ = engine::GameObject::Create("Blink");
    renderer_ = object_->AddComponent<engine::SpriteRenderer>();
    // Deactivated before the script is added, so that the interval is set before the script is
    // first enabled and starts its tween.
    object_->SetActive(false);
    flashing_ = object_->AddComponent<FlashingScript>();
    flashing_->INTERVAL_FLASHING_TIME = 0.5f;
  }
  void Step(int frames) { engine_.StepFrames(frames, kFrame); }

  engine::Engine engine_;
  engine::GameObject* object_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
  FlashingScript* flashing_ = nullptr;
};

TEST_F(FlashingScriptTest, TheTweenReachesExactlyOneAndZeroAtTheLegEnds) {
  std::vector<float> values;
  engine::TweenSystem::Of(engine_)
      .ValueTo(nullptr, 0.0f, 1.0f, [&](float v) { values.push_back(v); })
      .Time(0.5f)
      .Loop(engine::LoopType::PingPong);
  // Frame lengths that do not divide the leg: the ends must still be exact.
  for (int i = 0; i < 140; ++i) engine_.Step(i % 2 ? 0.013f : 0.021f);
  int ones = 0, zeros = 0;
  for (float v : values) {
    ones += v == 1.0f;
    zeros += v == 0.0f;
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  // 2.38 s of legs of 0.5 s: rising legs end at 0.5 and 1.5 s, falling legs at 1.0 and 2.0 s.
  EXPECT_EQ(ones, 2);
  // Only the ends of the falling legs count: the 0 from which the first leg rises is not reported.
  EXPECT_EQ(zeros, 2);
}

// An interval is 30 frames. Frames 29 and 31 lie either side of the first switch; frames 60 and 90
// see the second and third.
TEST_F(FlashingScriptTest, ShownOneIntervalHiddenTheNext) {
  object_->SetActive(true);
  Step(29);
  EXPECT_TRUE(renderer_->enabled());
  Step(2);
  EXPECT_FALSE(renderer_->enabled());
  Step(29);
  EXPECT_TRUE(renderer_->enabled());
  Step(30);
  EXPECT_FALSE(renderer_->enabled());
}

TEST_F(FlashingScriptTest, DisablingStopsTheTweensOfTheObject) {
  object_->SetActive(true);
  EXPECT_EQ(engine::TweenSystem::Of(engine_).Count(*object_), 1);
  object_->SetActive(false);
  EXPECT_EQ(engine::TweenSystem::Of(engine_).Count(*object_), 0);
  // Called by hand once the tween is gone: the renderer must still be shown.
  flashing_->UpdateHandler(0.5f);
  EXPECT_TRUE(renderer_->enabled());
}

}  // namespace
