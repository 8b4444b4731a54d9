/*
 * Plays a TweenColor against a sprite and reads the sprite's red channel at chosen clock times.
 * SetUp brings the clock to 10, so a delay of 1 and a length of 2 give a blend from 11 to 13.
 * StepTo moves the clock on, and the play state is checked next to the colour.
 */
#include "framework/effects/TweenColor.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

// Quarter-second frames keep the clock exact.
constexpr float kFrame = 0.25f;

class TweenColorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine::GameObject::Create("Tinted");
    sprite_ = o->AddComponent<engine::Sprite>();
    sprite_->SetColor({0.5f, 0.5f, 0.5f, 1});
    tween_ = o->AddComponent<TweenColor>();
    tween_->m_target = sprite_;
    engine_.StepFrames(40, kFrame);  // now = 10
  }
  float Red() const { return sprite_->color().r; }
  void StepTo(float now) {
    while (engine::Time::TimeSinceLevelLoad() < now) engine_.Step(kFrame);
  }

  engine::Engine engine_;
  engine::Sprite* sprite_ = nullptr;
  TweenColor* tween_ = nullptr;
};

TEST_F(TweenColorTest, DelayThenBlendThenEndAndStop) {
  tween_->Play({0, 0, 0, 1}, {1, 1, 1, 1}, 2.0f, 1.0f);
  StepTo(10.75f);
  EXPECT_FLOAT_EQ(Red(), 0.5f);
  StepTo(11.0f);
  EXPECT_FLOAT_EQ(Red(), 0.0f);
  StepTo(12.0f);
  EXPECT_FLOAT_EQ(Red(), 0.5f);
  StepTo(13.0f);
  // At exactly 13 the blend is complete but the state is still Play; the next frame, past the end,
  // stops it.
  EXPECT_EQ(tween_->PlayState(), TweenColor::State::Play);
  StepTo(13.25f);
  EXPECT_FLOAT_EQ(Red(), 1.0f);
  EXPECT_EQ(tween_->PlayState(), TweenColor::State::Stop);
}

TEST_F(TweenColorTest, PauseDoesNotHoldTheClock) {
  tween_->Play({0, 0, 0, 1}, {1, 1, 1, 1}, 2.0f, 1.0f);
  StepTo(11.5f);
  tween_->Pause();
  StepTo(12.5f);
  EXPECT_FLOAT_EQ(Red(), 0.25f);
  tween_->Resume();
  engine_.Step(kFrame);
  EXPECT_FLOAT_EQ(Red(), 0.875f);  // the colour of 12.75, not of 11.75
}

TEST_F(TweenColorTest, ResumeOnAStoppedTweenDoesNothing) {
  tween_->Resume();
  EXPECT_EQ(tween_->PlayState(), TweenColor::State::Stop);
  tween_->Play({0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f, 0.0f);
  StepTo(12.0f);
  // The first run ended at 11, so this call restarts the stored blend from 12, and one frame later
  // it is 0.25 / 1 of the way.
  tween_->Play();
  engine_.Step(kFrame);
  EXPECT_FLOAT_EQ(Red(), 0.25f);
}

}  // namespace
