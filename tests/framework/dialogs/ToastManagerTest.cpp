/*
 * Checks the queue of short messages by stepping exact frames and reading the strip's alpha and
 * text. A queued text fades in, holds, fades out and leaves the list, and only then is the next
 * one shown.
 */
#include "framework/dialogs/ToastManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// Binary-exact steps, so the fade and hold counts are exact: 4 frames of fade, 8 of hold.
constexpr float kFrame = 0.125f;

class ToastManagerTest : public ::testing::Test {
 protected:
  // The object stays inactive until the renderer, the text and the times are set, so the component
  // never runs with half of them missing.
  void SetUp() override {
    engine::GameObject* o = engine::GameObject::Create("Toast");
    o->SetActive(false);
    strip_ = o->AddComponent<engine::SpriteRenderer>();
    strip_->SetColor({0.2f, 0.2f, 0.2f, 0.0f});
    text_ = o->AddComponent<engine::TextMesh>();
    toast_ = o->AddComponent<ToastManager>();
    toast_->mBackFade = strip_;
    toast_->mToastText = text_;
    toast_->FADE_TIME = 0.5f;
    toast_->FADE_ALPHA = 0.8f;
    toast_->FADE_INTERVAL = 1.0f;
    o->SetActive(true);
  }
  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }

  engine::Engine engine_;
  engine::SpriteRenderer* strip_ = nullptr;
  engine::TextMesh* text_ = nullptr;
  ToastManager* toast_ = nullptr;
};

TEST_F(ToastManagerTest, TextsShowOneAfterAnotherInOrder) {
  toast_->ShowToast("一つ目");
  toast_->ShowToast("二つ目");
  EXPECT_EQ(text_->text(), "一つ目");
  Step(4);
  EXPECT_FLOAT_EQ(strip_->color().a, 0.8f);
  EXPECT_FLOAT_EQ(text_->color().a, 1.0f);
  Step(7);
  EXPECT_FLOAT_EQ(strip_->color().a, 0.8f);
  // The hold runs out and the fade-out takes its first step in the same frame.
  Step(1);
  EXPECT_FLOAT_EQ(strip_->color().a, 0.6f);
  EXPECT_EQ(text_->text(), "一つ目");
  Step(3);
  EXPECT_FLOAT_EQ(strip_->color().a, 0.0f);
  EXPECT_EQ(text_->text(), "二つ目");
  // The text on show stays in the list until its fade-out ends, so the one left is the second.
  ASSERT_EQ(toast_->TextList().size(), 1u);
  // The second begins fading in on the following frame.
  Step(1);
  EXPECT_NEAR(strip_->color().a, 0.8f * kFrame / 0.5f, 1e-4f);
  Step(15);
  EXPECT_TRUE(toast_->TextList().empty());
  EXPECT_NEAR(strip_->color().a, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(strip_->color().r, 0.2f);
}

TEST_F(ToastManagerTest, ATextQueuedWhileIdleStartsAtOnce) {
  Step(30);
  toast_->ShowToast("あとから");
  EXPECT_EQ(text_->text(), "あとから");
  Step(1);
  EXPECT_NEAR(strip_->color().a, 0.8f * kFrame / 0.5f, 1e-4f);
}

TEST_F(ToastManagerTest, StandsStillWhileTheGameIsPaused) {
  toast_->ShowToast("停止");
  Step(2);
  const float alpha = strip_->color().a;
  engine::Time::SetTimeScale(0.0f);
  Step(20);
  EXPECT_FLOAT_EQ(strip_->color().a, alpha);
  // The scale is set through a static call, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
