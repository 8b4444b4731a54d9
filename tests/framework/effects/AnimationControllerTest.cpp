/*
 * Checks how a controller starts states on the animator of its own object, either by itself at the
 * start or through Play. Build makes the usual object with both components; the last two tests
 * make their own, to cover a missing animator and one added late.
 */
#include "framework/effects/AnimationController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kFrame = 0.25f;

class AnimationControllerTest : public ::testing::Test {
 protected:
  // Built inactive so the scene fields are set before creation, as a template builder does.
  AnimationController* Build(bool playOnStart, std::string defaultAnimation) {
    engine::GameObject* o = engine::GameObject::Create("Figure");
    o->SetActive(false);
    animator_ = o->AddComponent<engine::Animator>();
    animator_->AddState("Idle", 1.0f, true);
    animator_->AddState("Wave", 1.0f);
    auto* controller = o->AddComponent<AnimationController>();
    controller->m_PlayOnStart = playOnStart;
    controller->m_DefaultAnimation = std::move(defaultAnimation);
    o->SetActive(true);
    return controller;
  }
  engine::Engine engine_;
  engine::Animator* animator_ = nullptr;
};

TEST_F(AnimationControllerTest, PlaysTheDefaultStateAtStartWhenAsked) {
  Build(true, "Wave");
  engine_.Step(kFrame);
  EXPECT_TRUE(animator_->IsInState("Wave"));
}

// The default name is given here too, so the test shows that the flag decides, not the name.
TEST_F(AnimationControllerTest, LeavesTheEntryStateWithoutPlayOnStart) {
  Build(false, "Wave");
  engine_.Step(kFrame);
  EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimationControllerTest, PlayStartsANamedStateAtOnce) {
  AnimationController* controller = Build(false, "");
  // Half a second of Idle passes first, so a normalized time of 0 after Play means that Wave began
  // at its own start and did not take over Idle's time.
  engine_.StepFrames(2, kFrame);
  controller->Play("Wave");
  EXPECT_TRUE(animator_->IsInState("Wave"));
  EXPECT_FLOAT_EQ(animator_->normalizedTime(), 0.0f);
}

TEST_F(AnimationControllerTest, WithoutAnAnimatorNothingHappens) {
  engine::GameObject* o = engine::GameObject::Create("Bare");
  auto* controller = o->AddComponent<AnimationController>();
  controller->m_PlayOnStart = true;
  controller->m_DefaultAnimation = "Wave";
  // The step covers the automatic start and the call after it covers Play; neither may fail or add
  // an animator.
  engine_.Step(kFrame);
  controller->Play("Wave");
  EXPECT_EQ(o->GetComponent<engine::Animator>(), nullptr);
}

TEST_F(AnimationControllerTest, AnimatorAddedLaterIsUsed) {
  engine::GameObject* o = engine::GameObject::Create("Late");
  auto* controller = o->AddComponent<AnimationController>();
  // Added after the controller and with no frame stepped, so a lookup made only when the
  // controller was created would miss it.
  auto* animator = o->AddComponent<engine::Animator>();
  animator->AddState("Wave", 1.0f);
  controller->Play("Wave");
  EXPECT_TRUE(animator->IsInState("Wave"));
}

}  // namespace
