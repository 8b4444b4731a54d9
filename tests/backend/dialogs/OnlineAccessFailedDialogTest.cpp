/*
 * Steps real engine frames to check how the failed-access dialog opens and closes and how it holds
 * the global time scale. The fixture builds one dialog from its template and counts the calls of
 * the callback that leads to the title. A test then shows a kind, lets time pass, clicks to hide
 * and reads the count. Held time scales outlive the engine object, so the fixture releases both
 * reasons after each test.
 */
#include "backend/dialogs/OnlineAccessFailedDialog.h"

#include <gtest/gtest.h>

#include "backend/dialogs/AccessDialogTemplates.h"
#include "backend/dialogs/OnlineDebugAccessFailed.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/TimeScaleOwner.h"

namespace {

using Type = OnlineAccessFailedDialog::FAILED_TYPE;
constexpr float kFrame = 1.0f / 60.0f;

class OnlineAccessFailedDialogTest : public ::testing::Test {
 protected:
  OnlineAccessFailedDialogTest() {
    engine::TweenSystem::Of(engine_);
    AccessDialogTemplates::Register(engine_);
    failed = engine_.templates().Instantiate(AccessDialogTemplates::kFailedDialogTemplate)->GetComponent<OnlineAccessFailedDialog>();
    // The scale is noted inside the callback, which shows whether time was already running again
    // at the moment the title was asked for.
    failed->sceneOnline = [this] {
      ++toTitle;
      timeScaleAtTitle = engine::Time::TimeScale();
    };
  }
  ~OnlineAccessFailedDialogTest() override {
    TimeScaleOwner::Release(TimeScaleOwner::Reason::FREEZE);
    TimeScaleOwner::Release(TimeScaleOwner::Reason::SLOW_MOTION);
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames and 0.35 s is 21, where plain
    // truncation could lose one to float error.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine_.Step(kFrame);
  }
  float FrameScale() const { return failed->frame->transform().localScale().x; }

  engine::Engine engine_;
  OnlineAccessFailedDialog* failed = nullptr;
  int toTitle = 0;
  // Starts at a value no test expects, so a callback that never ran cannot pass for a scale of 1.
  float timeScaleAtTitle = -1.0f;
};

TEST_F(OnlineAccessFailedDialogTest, ClosingLeadsToTheTitleOnlyForTheKindsThatSaySo) {
  struct Case {
    Type type;
    int toTitle;
  };
  for (Case c : {Case{Type::NONE, 0}, Case{Type::TITLE, 1}}) {
    toTitle = 0;
    failed->Show(c.type);
    EXPECT_TRUE(failed->IsOpen());
    EXPECT_FLOAT_EQ(FrameScale(), 0.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    failed->ClickHide();
    // Closing takes longer than opening: 15 frames finish the opening, but the dialog is still
    // open 15 frames after the click and gone after 21. The title callback must wait for that end.
    Seconds(0.25f);
    EXPECT_TRUE(failed->IsOpen());
    EXPECT_EQ(toTitle, 0);
    Seconds(0.1f);
    EXPECT_FALSE(failed->IsOpen());
    EXPECT_EQ(toTitle, c.toTitle) << static_cast<int>(c.type);
  }
}

TEST_F(OnlineAccessFailedDialogTest, DisconnectFreezesTimeOnceOpenAndTheCloseButtonRestoresItFirst) {
  failed->Show(Type::DISCONNECT);
  Seconds(0.15f);
  // Nine frames in, the opening still runs at full speed. The freeze is found at 15 frames,
  // together with a fully grown frame, so it does not cut the opening short.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
  Seconds(2.0f);  // frozen: nothing closes by itself
  EXPECT_TRUE(failed->IsOpen());
  failed->ClickHide();
  // No frame is stepped after the click, so the click itself must restore the scale.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Seconds(0.35f);
  EXPECT_EQ(toTitle, 1);
  EXPECT_FLOAT_EQ(timeScaleAtTitle, 1.0f);
  EXPECT_FLOAT_EQ(FrameScale(), 0.0f);
}

TEST_F(OnlineAccessFailedDialogTest, ClosingADisconnectEndsOnlyItsOwnFreeze) {
  TimeScaleOwner::Hold(TimeScaleOwner::Reason::SLOW_MOTION, 0.5f);
  failed->Show(Type::DISCONNECT);
  // At half speed these 30 frames give 0.25 s of scaled time, the span that opens the dialog in
  // the other tests.
  Seconds(0.5f);  // the opening runs on the slowed time
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  failed->ClickHide();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f) << "the slow motion held elsewhere stays";
  EXPECT_FALSE(TimeScaleOwner::IsHeld(TimeScaleOwner::Reason::FREEZE));
}

TEST_F(OnlineAccessFailedDialogTest, ShowingAgainRestartsTheOpeningWithTheNewKind) {
  failed->Show(Type::NONE);
  Seconds(0.1f);
  EXPECT_GT(FrameScale(), 0.0f);
  failed->Show(Type::TITLE);
  // Read before any frame is stepped: Show itself puts the half-grown frame back to zero.
  EXPECT_FLOAT_EQ(FrameScale(), 0.0f);
  EXPECT_EQ(failed->FailedType, Type::TITLE);
}

TEST_F(OnlineAccessFailedDialogTest, TheDebugSwitchChangesOnlyItsLabel) {
  auto* debug = engine_.templates().Instantiate(AccessDialogTemplates::kDebugFailedTemplate)->GetComponent<OnlineDebugAccessFailed>();
  // A frame passes before each read, so the label may be set by the click or by the next frame's
  // update.
  engine_.Step(kFrame);
  EXPECT_EQ(debug->text->text(), "通信失敗：OFF");
  debug->ClickSwitch();
  engine_.Step(kFrame);
  EXPECT_EQ(debug->text->text(), "通信失敗：ON");
  debug->ClickSwitch();
  engine_.Step(kFrame);
  EXPECT_EQ(debug->text->text(), "通信失敗：OFF");
}

}  // namespace
