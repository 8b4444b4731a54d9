/*
 * Plays a TweenPosition on an object resting at (5, 5, 5) and checks where it stands at chosen
 * clock times. SetUp brings the clock to 10; PlayFromTen then gives a move that waits until 11 and
 * ends at 13. StepTo advances the frames, and the tests compare position, play state and the
 * "TweenEnd" log entry.
 */
#include "framework/effects/TweenPosition.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Quarter-second frames keep the clock exact.
constexpr float kFrame = 0.25f;

class TweenPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = engine::GameObject::Create("Mover");
    object_->transform().SetLocalPosition({5, 5, 5});
    tween_ = object_->AddComponent<TweenPosition>();
    engine_.StepFrames(40, kFrame);  // now = 10
  }
  float X() const { return object_->transform().localPosition().x; }
  // Steps whole frames until the clock has reached the target, and none if it is already there.
  // The loop needs a moving clock, so the stopped-time test steps a fixed number of frames
  // instead.
  void StepTo(float now) {
    while (engine::Time::TimeSinceLevelLoad() < now) engine_.Step(kFrame);
  }
  void PlayFromTen() { tween_->Play({0, 0, 0}, {4, 8, 0}, 2.0f, 1.0f); }

  engine::Engine engine_;
  engine::GameObject* object_ = nullptr;
  TweenPosition* tween_ = nullptr;
};

TEST_F(TweenPositionTest, DelayThenBlendThenEndStopAndLog) {
  engine::Log::Capture capture;
  PlayFromTen();
  StepTo(10.75f);
  // During the delay the object keeps its own position; the start value is applied only once the
  // delay has run out.
  EXPECT_FLOAT_EQ(X(), 5.0f);
  StepTo(11.0f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  StepTo(12.0f);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_FLOAT_EQ(object_->transform().localPosition().y, 4.0f);
  StepTo(13.0f);
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Play);
  EXPECT_FALSE(capture.Contains("TweenEnd"));
  StepTo(13.25f);
  EXPECT_FLOAT_EQ(X(), 4.0f);
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Stop);
  EXPECT_EQ(capture.Count("TweenEnd"), 1u);
  StepTo(14.0f);  // stopped: nothing more is written
  EXPECT_EQ(capture.Count("TweenEnd"), 1u);
}

TEST_F(TweenPositionTest, PauseDoesNotHoldTheClock) {
  PlayFromTen();
  StepTo(11.5f);
  tween_->Pause();
  StepTo(12.5f);
  EXPECT_FLOAT_EQ(X(), 1.0f);  // still where 11.5 put it
  tween_->Resume();
  engine_.Step(kFrame);
  // The fraction comes from the clock alone: (12.75 - 11) / 2 = 0.875, and 0.875 * 4 = 3.5.
  EXPECT_FLOAT_EQ(X(), 3.5f);  // the place of 12.75, not of 11.75
}

TEST_F(TweenPositionTest, ResumeOnAStoppedTweenDoesNothingAndPlayRestartsIt) {
  PlayFromTen();
  StepTo(13.25f);
  tween_->Resume();
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Stop);
  // Pausing a stopped tween must leave it at Stop, or a later Resume could set it going again.
  tween_->Pause();
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Stop);
  tween_->m_Delay = 0.0f;
  tween_->Play();
  engine_.Step(kFrame);
  EXPECT_FLOAT_EQ(X(), 0.5f);  // from the start value again, a quarter second in
}

TEST_F(TweenPositionTest, PlayOnAwakeStartsOnTheFirstFrame) {
  engine::GameObject* o = engine::GameObject::Create("Auto");
  // The object is inactive while its fields are set, so m_PlayOnAwake and the end points are in
  // place before activation wakes the component.
  o->SetActive(false);
  auto* tween = o->AddComponent<TweenPosition>();
  tween->m_StartPosition = {0, 0, 0};
  tween->m_EndPosition = {0, 0, 10};
  tween->m_TweenTime = 1.0f;
  tween->m_PlayOnAwake = true;
  o->SetActive(true);
  engine_.StepFrames(2, kFrame);
  EXPECT_EQ(tween->PlayState(), TweenPosition::State::Play);
  // Two frames have passed but only a quarter of the way is covered, so the first frame counts as
  // time 0 of the move.
  EXPECT_FLOAT_EQ(o->transform().localPosition().z, 2.5f);
}

TEST_F(TweenPositionTest, StandsStillWhileGameTimeIsStopped) {
  PlayFromTen();
  StepTo(12.0f);
  engine::Time::SetTimeScale(0.0f);
  // Eight frames would be 2 s of running time, enough to pass the end at 13.
  engine_.StepFrames(8, kFrame);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Play);
}

TEST_F(TweenPositionTest, ZeroTimeJumpsToTheEnd) {
  // A length of 0 must give the end value and stop in one frame, without a division by zero
  // spoiling the position.
  tween_->Play({0, 0, 0}, {4, 0, 0}, 0.0f, 0.0f);
  engine_.Step(kFrame);
  EXPECT_FLOAT_EQ(X(), 4.0f);
  EXPECT_EQ(tween_->PlayState(), TweenPosition::State::Stop);
}

}  // namespace
