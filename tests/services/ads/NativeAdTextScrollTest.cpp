/*
 * Checks the sideways scrolling of one label in a bare engine, without the dialog fixture. Each
 * test sets a text, steps frames at 60 per second and reads the label's local x, which stays 0
 * while the text fits or waits and falls as it scrolls.
 */
#include "services/ads/NativeAdTextScroll.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"

namespace {

class NativeAdTextScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* box = engine::GameObject::Create("Box");
    auto* text = engine::GameObject::Create("Text", box);
    // The odd y and z tell two rules apart: y is reset to 0 on enabling, while z must still be 2
    // at the end.
    text->transform().SetLocalPosition({0, 5, 2});
    label = text->AddComponent<engine::RichLabel>();
    label->SetFontSize(20);
    label->SetAnchor(engine::TextAnchor::MiddleLeft);
    label->SetText("短い");
    scroll = text->AddComponent<NativeAdTextScroll>();
    scroll->mText = label;
    scroll->BOX_WIDTH = 200;
    scroll->SCROLL_SPEED = 60;
    scroll->START_INTERVAL = 1;
  }
  float X() const { return scroll->transform().localPosition().x; }
  // Adding a half rounds to the nearest frame, so 0.9 seconds gives 54 frames even if the product
  // falls just below.
  void StepSeconds(float seconds) { engine_.StepFrames(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60.0f); }

  engine::Engine engine_;
  engine::RichLabel* label = nullptr;
  NativeAdTextScroll* scroll = nullptr;
};

TEST_F(NativeAdTextScrollTest, ATextThatFitsNeverMoves) {
  StepSeconds(5);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(scroll->transform().localPosition().y, 0.0f) << "placed on its line when enabled";
}

TEST_F(NativeAdTextScrollTest, AWideTextWaitsScrollsAndComesBackFromTheRight) {
  label->SetText("とても長い説明文がここに入ります。箱に収まりません。");
  StepSeconds(0.1f);  // the change is seen: back to the start and a fresh wait
  ASSERT_GT(label->size().x, 200.0f);
  StepSeconds(0.9f);
  EXPECT_EQ(X(), 0.0f);
  // The one second wait is about over, so a second at 60 units per second lands near -60.
  StepSeconds(1.0f);
  EXPECT_LT(X(), -40.0f);
  EXPECT_GT(X(), -70.0f);
  // Once it has gone by its whole width it re-enters at the box's right edge.
  StepSeconds(label->size().x / 60.0f);
  EXPECT_GT(X(), 100.0f);

  label->SetText("別の説明");
  StepSeconds(0.05f);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(scroll->transform().localPosition().z, 2.0f);
}

}  // namespace
