/*
 * Checks how an Animator picks, advances, ends and replaces its states when an engine is stepped
 * by hand. The fixture registers a looping two-second state and a one-second one-shot before any
 * frame has run, so each test decides what happens before the first step. Tests then step in
 * quarter seconds and read the normalized time, which is elapsed time over state length, so one
 * frame adds 0.125 in the first state and 0.25 in the second.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Quarter-second frames keep the sums exact.
constexpr float kFrame = 0.25f;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    animator_ = engine::GameObject::Create("Figure")->AddComponent<engine::Animator>();
    animator_->AddState("Idle", 2.0f, true);
    animator_->AddState("Jump", 1.0f);
  }
  engine::Engine engine_;
  engine::Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, EntersTheFirstStateAtStartAndAdvancesWithGameTime) {
  // Adding states does not enter one; the name stays empty until the first step.
  EXPECT_EQ(animator_->currentState(), "");
  engine_.Step(kFrame);
  EXPECT_EQ(animator_->currentState(), "Idle");
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.125f);
  engine_.StepFrames(9, kFrame);  // 2.5 s into a 2 s loop
  // Ten frames make 2.5 s, and 2.5 / 2 = 1.25: a looping state keeps counting past 1 instead of
  // wrapping.
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 1.25f);
  EXPECT_FALSE(animator_->IsFinished());
}

TEST_F(AnimatorTest, OneShotStateStopsAtItsEnd) {
  engine_.Step(kFrame);
  ASSERT_TRUE(animator_->Play("Jump"));
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.0f);
  engine_.StepFrames(2, kFrame);
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.5f);
  EXPECT_FALSE(animator_->IsFinished());
  engine_.StepFrames(4, kFrame);
  // Six frames since Play would give 1.5, but a one-shot is held at 1.
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 1.0f);
  EXPECT_TRUE(animator_->IsFinished());
  ASSERT_TRUE(animator_->Play("Jump"));  // playing it again starts it over
  EXPECT_FALSE(animator_->IsFinished());
}

TEST_F(AnimatorTest, PlayBeforeStartIsNotOverriddenByTheEntryState) {
  animator_->Play("Jump", 0.5f);
  engine_.Step(kFrame);
  EXPECT_TRUE(animator_->IsInState("Jump"));
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  engine_.Step(kFrame);
  engine::Log::Capture capture;
  EXPECT_FALSE(animator_->Play("Fly"));
  EXPECT_TRUE(animator_->IsInState("Idle"));
  EXPECT_TRUE(capture.Contains("Fly"));
}

TEST_F(AnimatorTest, StandsStillWhileTimeIsStoppedAndFollowsSpeed) {
  engine_.Step(kFrame);
  engine::Time::SetTimeScale(0.0f);
  engine_.StepFrames(4, kFrame);
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.125f);
  engine::Time::SetTimeScale(1.0f);
  animator_->SetSpeed(2.0f);
  engine_.Step(kFrame);
  // The frame counts double: 0.25 s * 2 / 2 s = 0.25, added to the 0.125 held during the stop.
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.375f);
}

TEST_F(AnimatorTest, StateOfNoLengthIsOverAtOnce) {
  animator_->AddState("Blink", 0.0f);
  animator_->Play("Blink");
  engine_.Step(kFrame);
  EXPECT_TRUE(animator_->IsFinished());
}

TEST_F(AnimatorTest, AddingAStateOfTheSameNameReplacesIt) {
  animator_->AddState("Jump", 4.0f, true);
  EXPECT_EQ(animator_->states().size(), 2u);
  animator_->Play("Jump");
  engine_.Step(kFrame);
  // 0.25 / 4 = 0.0625 shows the new length in use; the old one would give 0.25.
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.0625f);
}

}  // namespace
