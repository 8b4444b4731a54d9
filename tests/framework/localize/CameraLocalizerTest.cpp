/*
 * Checks when a CameraLocalizer changes the background colour of the camera on its own object. The
 * localizer finds its camera during the first frame, so calls made earlier have no effect, and
 * that frame alone leaves the colour as it was. No test selects a language; UpdateColor is
 * expected to give the Japanese colour.
 */
#include "framework/localize/CameraLocalizer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Three different colours, so the value read back shows which source wrote it last.
const engine::Color kJapanese{0.1f, 0.2f, 0.3f, 1.0f};
const engine::Color kEnglish{0.7f, 0.8f, 0.9f, 1.0f};
const engine::Color kAuthored{0.5f, 0.5f, 0.5f, 1.0f};

class CameraLocalizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine::GameObject::Create("Camera");
    camera_ = o->AddComponent<engine::Camera>();
    camera_->SetBackgroundColor(kAuthored);
    localizer_ = o->AddComponent<CameraLocalizer>();
    localizer_->m_JapaneseColor = kJapanese;
    localizer_->m_EnglishColor = kEnglish;
  }
  engine::Engine engine_;
  engine::Camera* camera_ = nullptr;
  CameraLocalizer* localizer_ = nullptr;
};

TEST_F(CameraLocalizerTest, TheFirstFrameChangesNothingByItself) {
  engine_.Step(1.0f / 60.0f);
  EXPECT_EQ(camera_->backgroundColor(), kAuthored);
}

TEST_F(CameraLocalizerTest, UpdateColorGivesTheJapaneseColour) {
  // This frame has to come first, as the localizer has no camera to colour before it.
  engine_.Step(1.0f / 60.0f);
  localizer_->UpdateColor();
  EXPECT_EQ(camera_->backgroundColor(), kJapanese);
}

TEST_F(CameraLocalizerTest, SetBackColorGivesAnyColour) {
  engine_.Step(1.0f / 60.0f);
  localizer_->SetBackColor(engine::Color::red());
  EXPECT_EQ(camera_->backgroundColor(), engine::Color::red());
}

TEST_F(CameraLocalizerTest, CallsBeforeTheFirstFrameFindNoCameraAndDoNothing) {
  localizer_->UpdateColor();
  localizer_->SetBackColor(engine::Color::red());
  EXPECT_EQ(camera_->backgroundColor(), kAuthored);
}

}  // namespace
