#include "match/controller/ControllerManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using match_testing::MatchFixture;
using Mode = GameSaveData::MainGameMode;

// Fingers go in through the engine's input as a phone's would; the controller reads the touch
// picture of one display frame on the next match step. Frames here last one match step, so
// each gesture is followed by two frames before the controller is read.
class ControllerManagerTest : public MatchFixture {
 protected:
  ControllerManager& Start(Mode mode = Mode::SINGLE) {
    GameSaveData::SetSelectMainGameMode(mode);
    StartMatch();
    ControllerManager& controller = *ControllerManager::Instance();
    // The match steps, and with it the controller, once the screen is in its main state; the
    // referee then waits for the first serve.
    EXPECT_GT(StepFramesUntil([&] { return Referee().GetGameState() == MainGameManager::GameState::SERVE_STANDBY; }, 600), 0);
    return controller;
  }
  void Down(float x, float y, int finger = 0) { input_->FingerDown(finger, {x, y}); }
  void Move(float x, float y, int finger = 0) { input_->FingerMove(finger, {x, y}); }
  void Up(float x, float y, int finger = 0) { input_->FingerUp(finger, {x, y}); }
  // Lets the controller see what was fed in.
  void Settle() { StepMatchFrames(2); }
};

const float kStep = 0.02f;  // the match step
constexpr float kLeftX = 200.0f, kRightX = 560.0f, kLowY = 300.0f;

TEST_F(ControllerManagerTest, ALeftDragBecomesTheStickFromTenUnitsWithDeflectionByLength) {
  struct Case {
    float dx, dy;
    bool stick;
    float length;
  };
  const Case cases[] = {
      {9.0f, 0.0f, false, 0.0f},    // short of the threshold
      {10.0f, 0.0f, true, 10.0f / 85.0f},
      {0.0f, 42.5f, true, 0.5f},    // screen y is the court's z
      {-120.0f, 160.0f, true, 1.0f},  // past 85 units: full deflection
  };
  ControllerManager& controller = Start();
  for (const Case& c : cases) {
    Down(kLeftX, kLowY);
    Settle();
    Move(kLeftX + c.dx, kLowY + c.dy);
    Settle();
    EXPECT_EQ(controller.IsMove(0), c.stick) << c.dx << "," << c.dy;
    EXPECT_NEAR(controller.GetMoveLength(0), c.length, 1e-4f);
    if (c.stick) {
      engine::Vector3 dir = controller.GetMoveDir(0);
      float n = std::hypot(c.dx, c.dy);
      EXPECT_NEAR(dir.x, c.dx / n, 1e-4f);
      EXPECT_NEAR(dir.y, 0.0f, 1e-6f);
      EXPECT_NEAR(dir.z, c.dy / n, 1e-4f);
    }
    Up(kLeftX + c.dx, kLowY + c.dy);
    Settle();
    EXPECT_FALSE(controller.IsMove(0));
    EXPECT_FALSE(controller.IsTap(0)) << "a left-half touch never taps";
  }
}

TEST_F(ControllerManagerTest, ARightReleaseTapsOnceWithItsHoldTimeAndIsGoneTheStepAfter) {
  // Watching: no human server takes the tap to serve with it.
  MainCharacterManager::SetGameWatchingMode(true);
  ControllerManager& controller = Start();
  for (double hold : {0.05, 3.0}) {
    Down(kRightX, kLowY);
    Settle();
    EXPECT_FALSE(controller.IsTap(0));
    StepSeconds(hold);
    EXPECT_GT(controller.GetTapTime(0), 0.0f) << "the gauge fills while the button is held";
    Up(kRightX, kLowY);
    StepMatchFrames(1);
    int tapSteps = 0;
    float tapTime = 0.0f;
    for (int i = 0; i < 3; ++i) {
      StepMatchFrames(1);
      if (controller.IsTap(0)) {
        ++tapSteps;
        tapTime = controller.GetTapTime(0);
      }
    }
    EXPECT_EQ(tapSteps, 1) << "hold " << hold;
    EXPECT_NEAR(tapTime, hold + 2 * kStep, 3 * kStep) << "hold " << hold;
    EXPECT_EQ(controller.GetTapTime(0), 0.0f);
  }
}

TEST_F(ControllerManagerTest, ARightTouchSlidFromSeventyFiveUnitsIsDroppedWithoutATap) {
  ControllerManager& controller = Start();
  for (float slide : {74.0f, 75.0f}) {
    Down(kRightX, kLowY);
    Settle();
    Move(kRightX, kLowY + slide);
    Settle();
    Up(kRightX, kLowY + slide);
    StepMatchFrames(1);
    bool tapped = false;
    for (int i = 0; i < 2; ++i) {
      StepMatchFrames(1);
      tapped = tapped || controller.IsTap(0);
    }
    EXPECT_EQ(tapped, slide < 75.0f) << slide;
  }
}

TEST_F(ControllerManagerTest, UsingATapDropsItAndTheOtherRightFingerButKeepsTheStick) {
  ControllerManager& controller = Start();
  Down(kLeftX, kLowY, 0);
  Down(kRightX, kLowY, 1);
  Settle();
  Move(kLeftX + 40.0f, kLowY, 0);
  Settle();
  ASSERT_TRUE(controller.IsMove(0));
  EXPECT_GT(controller.GetTapTime(0), 0.0f);
  controller.ResetTapData(0);
  EXPECT_EQ(controller.GetTapTime(0), 0.0f);
  EXPECT_TRUE(controller.IsMove(0));
  Up(kRightX, kLowY, 1);
  Settle();
  EXPECT_FALSE(controller.IsTap(0)) << "the dropped finger's release is no tap";
}

TEST_F(ControllerManagerTest, TheStickStaysWithTheFirstLeftFingerAndAThirdFingerIsIgnored) {
  ControllerManager& controller = Start();
  Down(kLeftX, kLowY, 0);
  Settle();
  Move(kLeftX + 30.0f, kLowY, 0);
  Settle();
  Down(kLeftX, kLowY + 100.0f, 1);
  Settle();
  Move(kLeftX, kLowY + 190.0f, 1);
  Down(kRightX, kLowY, 2);
  Settle();
  EXPECT_NEAR(controller.GetMoveDir(0).x, 1.0f, 1e-4f) << "the second left finger does not take the stick";
  EXPECT_EQ(controller.GetTapTime(0), 0.0f) << "a third finger finds no free record";
  Up(kRightX, kLowY, 2);
  Settle();
  EXPECT_FALSE(controller.IsTap(0));
}

// Lifting the first finger moves the touch input's later fingers down one place; the records
// follow, so the stick still reads the finger that made it.
TEST_F(ControllerManagerTest, RecordsFollowTheirFingersWhenAnEarlierFingerLifts) {
  ControllerManager& controller = Start();
  Down(kRightX, kLowY, 0);
  Down(kLeftX, kLowY, 1);
  Settle();
  Up(kRightX, kLowY, 0);
  Settle();
  Move(kLeftX, kLowY - 50.0f, 1);
  Settle();
  ASSERT_TRUE(controller.IsMove(0));
  EXPECT_NEAR(controller.GetMoveDir(0).z, -1.0f, 1e-4f);
  EXPECT_NEAR(controller.GetMoveLength(0), 50.0f / 85.0f, 1e-4f);
}

TEST_F(ControllerManagerTest, InATwoPlayerMatchTheUpperHalfIsTheSecondPlayersWithMirroredSides) {
  ControllerManager& controller = Start(Mode::MULTI);
  // On the second player's half its left is the screen's right. The design frame's middle
  // stands the banner's strip above the screen's.
  const float middle = 667.0f + static_cast<float>(quorvel::Program::BannerStrip());
  Down(500.0f, middle);
  Settle();
  Move(500.0f, middle + 100.0f);
  Settle();
  EXPECT_TRUE(controller.IsMove(1));
  EXPECT_FALSE(controller.IsMove(0));
  Up(500.0f, middle + 100.0f);
  Settle();
  Down(200.0f, 1000.0f);
  StepMatchFrames(2);
  Up(200.0f, 1000.0f);
  StepMatchFrames(2);
  EXPECT_TRUE(controller.IsTap(1)) << "x below half the width is the second player's right";
  EXPECT_FALSE(controller.IsTap(0));
}

TEST_F(ControllerManagerTest, AgainstTheCpuTheUpperHalfStillBelongsToTheFirstPlayer) {
  ControllerManager& controller = Start(Mode::SINGLE);
  Down(kRightX, 1000.0f);
  StepMatchFrames(2);
  Up(kRightX, 1000.0f);
  StepMatchFrames(2);
  EXPECT_TRUE(controller.IsTap(0));
  EXPECT_FALSE(controller.IsTap(1));
}

TEST_F(ControllerManagerTest, TheStickPreferenceIsReadAtSetUpAndSavedWhenChanged) {
  ControllerManager& controller = Start();
  EXPECT_TRUE(controller.IsShowVirtualStick()) << "shown by default";
  StepMatchFrames(1);
  EXPECT_TRUE(controller.stickObj[0].back->activeSelf());
  EXPECT_FALSE(controller.stickObj[1].back->activeSelf()) << "the CPU side has no stick";
  controller.SetIsShowVirtualStick(false);
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, -1), 0);
  StepMatchFrames(1);
  EXPECT_FALSE(controller.stickObj[0].back->activeSelf());
  controller.Init();
  EXPECT_FALSE(controller.IsShowVirtualStick());
}

TEST_F(ControllerManagerTest, TheKnobFollowsTheStickAndTheButtonTextNamesTheAction) {
  ControllerManager& controller = Start();
  Down(kLeftX, kLowY);
  Settle();
  Move(kLeftX, kLowY + 170.0f);
  Settle();
  engine::Vector3 knob = controller.stickObj[0].stick->transform().localPosition();
  EXPECT_NEAR(knob.x, 0.0f, 1e-3f);
  EXPECT_NEAR(knob.y, ControllerManager::STICK_MOVE_MAX, 1e-3f);
  controller.SetBtnText(0, false);
  EXPECT_EQ(controller.stickObj[0].btnText->text(), "SHOOT");
  controller.SetBtnText(0);
  EXPECT_EQ(controller.stickObj[0].btnText->text(), "ACTION");
  // Legible on the 130-pixel button, and inside it.
  engine::Vector2 label = controller.stickObj[0].btnText->size();
  EXPECT_GT(label.y, 20.0f);
  EXPECT_LT(label.x, 125.0f);
}

}  // namespace

namespace {

// At twice the match's rate every other display frame has no match step; a finger that goes
// down and up within such frames still makes exactly one tap.
TEST_F(ControllerManagerTest, AQuickTapBetweenMatchStepsAtAFasterDisplayRateIsSeenOnce) {
  ControllerManager& controller = Start();
  const float kFastFrame = kStep / 2.0f;
  int taps = 0;
  for (int round = 0; round < 4; ++round) {
    Down(kRightX, kLowY);
    engine_.StepFrames(1, kFastFrame);
    Up(kRightX, kLowY);
    for (int i = 0; i < 8; ++i) {
      engine_.StepFrames(1, kFastFrame);
      taps += controller.IsTap(0) ? 1 : 0;
      if (controller.IsTap(0)) controller.ResetTapData(0);
    }
  }
  EXPECT_EQ(taps, 4);
}

// Frames with no finger down reuse one picture; a new touch must still replace its positions.
TEST_F(ControllerManagerTest, WithNoFingerDownTheLastLiftPositionIsReadUntilTheNextTouch) {
  using TOUCH_TYPE = ControllerManager::TOUCH_TYPE;
  ControllerManager& controller = Start();
  auto tapAndRest = [&](float x, float y) {
    Down(x, y);
    Settle();
    Up(x, y);
    StepMatchFrames(4);
    return controller.GetTouchPos(TOUCH_TYPE::UP, 0);
  };
  engine::Vector3 first = tapAndRest(kRightX, kLowY);
  EXPECT_EQ(controller.GetTouchPos(TOUCH_TYPE::MAX, 0), engine::Vector3::zero());
  engine::Vector3 second = tapAndRest(kRightX + 40.0f, kLowY + 25.0f);
  EXPECT_NEAR(second.x - first.x, 40.0f, 1e-3f);
  EXPECT_NEAR(second.y - first.y, 25.0f, 1e-3f);
  StepMatchFrames(3);
  EXPECT_EQ(controller.GetTouchPos(TOUCH_TYPE::UP, 0), second);
}

}  // namespace
