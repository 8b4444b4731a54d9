/*
 * Drives the access dialog frame by frame and reads what it shows: the search form's counting
 * dots, the general form's two sliding pictures and its ball animation. Show picks the form by its
 * flag and the steps after it move the parts, so the tests step the engine before they read a
 * position. The pictures hand over to each other: one rests in the centre until the other, coming
 * from the right, is near enough to push it out to the left.
 */
#include "backend/dialogs/OnlineAccessDialog.h"

#include <gtest/gtest.h>

#include "backend/dialogs/AccessAnimation.h"
#include "backend/dialogs/AccessDialogTemplates.h"
#include "backend/dialogs/AccessEraserWindow.h"
#include "backend/dialogs/OnlineAccessEraser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SpriteController.h"

namespace {

using State = OnlineAccessEraser::STATE_TYPE;

// The dialog as the resident scene holds it, stepped one fixed step (0.02 s) per frame.
class OnlineAccessDialogTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  OnlineAccessDialogTest() {
    dialog = AccessDialogTemplates::BuildAccessDialog(*engine::GameObject::Create("SceneManager"));
  }
  OnlineAccessEraser& Eraser(const char* name) {
    return *engine::GameObject::Find(std::string("SceneManager/OnlineAccessDialog/Dialog/") + name)->GetComponent<OnlineAccessEraser>();
  }
  // Declared before the dialog and so constructed before the constructor's body creates any
  // object.
  engine::Engine engine_;
  OnlineAccessDialog* dialog = nullptr;
};

TEST_F(OnlineAccessDialogTest, TheSearchTextCountsItsDotsOneStepEveryThreeTenths) {
  dialog->Show(true);
  EXPECT_FALSE(dialog->IsShow()) << "the search form does not count as shown";
  // The first change brings one dot, and the fourth takes them all away again.
  const char* texts[] = {"対戦相手を探しています.", "対戦相手を探しています..", "対戦相手を探しています...", "対戦相手を探しています"};
  for (int step = 1; step <= 4; ++step) {
    int frames = 0;
    std::string before = dialog->text2->text();
    // The limit of 100 frames ends the loop if the text stands still; the checks below then fail
    // instead of the test hanging.
    while (dialog->text2->text() == before && frames < 100) {
      engine_.Step(0.01f);
      ++frames;
    }
    EXPECT_EQ(dialog->text2->text(), texts[step - 1]);
    // 0.3 s of counting plus the frame that steps (give or take a frame of rounding).
    EXPECT_NEAR(frames, 31, 1) << step;
    // The dot objects keep pace with the text: 1, 2, 3, then 4 % 4 = 0 of them are active.
    int shown = 0;
    for (const auto& dot : dialog->loadingDot) shown += dot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, step % 4);
  }
}

TEST_F(OnlineAccessDialogTest, TheSlidingPicturesRelayFiveUnitsAFixedStep) {
  dialog->Show(false);
  engine_.Step(kStep);
  OnlineAccessEraser& first = Eraser("Eraser0");
  OnlineAccessEraser& second = Eraser("Eraser1");
  EXPECT_EQ(first.StateType, State::CENTER);
  EXPECT_EQ(second.StateType, State::RIGHT);
  EXPECT_FLOAT_EQ(second.pos.x, 595.0f);
  // As long as the second picture has not passed the hand-over point, the first must stay in the
  // centre.
  while (second.pos.x >= OnlineAccessEraser::HAND_OVER_X) {
    EXPECT_EQ(first.StateType, State::CENTER);
    engine_.Step(kStep);
  }
  engine_.Step(kStep);
  EXPECT_EQ(first.StateType, State::LEFT);
  engine_.Step(kStep);
  // The step that changes the state does not move the picture yet; the next one takes it from 0 to
  // -5.
  EXPECT_FLOAT_EQ(first.pos.x, -5.0f);
  float before = second.pos.x;
  engine_.Step(kStep);
  EXPECT_FLOAT_EQ(before - second.pos.x, 5.0f);
  while (first.StateType == State::LEFT) engine_.Step(kStep);
  // A picture that has left goes back to the start at the right and waits for its next turn, by
  // which time the other has reached the centre.
  EXPECT_EQ(first.StateType, State::RIGHT);
  EXPECT_FLOAT_EQ(first.pos.x, OnlineAccessEraser::START_X);
  EXPECT_EQ(second.StateType, State::CENTER);
}

TEST_F(OnlineAccessDialogTest, TheSlidingCaptionsShowOnlyInsideTheFramesWindow) {
  dialog->Show(false);
  engine_.Step(kStep);
  auto* waiting = Eraser("Eraser1").gameObject().GetComponent<engine::ClippedSprite>();
  EXPECT_LE(waiting->clippedLocalRect().width, 0.0f) << "the caption waiting at the right is not seen";
  OnlineAccessEraser& first = Eraser("Eraser0");
  OnlineAccessEraser& second = Eraser("Eraser1");
  // From 595 at five units a step the second picture needs 119 steps to the centre, so 400 steps
  // take both pictures across the window's edges.
  for (int step = 0; step < 400; ++step) {
    engine_.Step(kStep);
    for (OnlineAccessEraser* eraser : {&first, &second}) {
      auto* picture = eraser->gameObject().GetComponent<engine::ClippedSprite>();
      const float half = eraser->gameObject().GetComponent<AccessEraserWindow>()->halfWidth;
      engine::Rect visible = picture->clippedLocalRect();
      // An empty rectangle means nothing is drawn, so it has no edges to compare.
      if (visible.width <= 0.0f) continue;
      // The visible part is measured from the picture itself; adding the picture's x gives its
      // place in the window, which reaches from -half to half.
      EXPECT_GE(eraser->pos.x + visible.x, -half - 0.01f) << step;
      EXPECT_LE(eraser->pos.x + visible.xMax(), half + 0.01f) << step;
    }
  }
}

TEST_F(OnlineAccessDialogTest, TheWaitingAnimationRunsOnWhileShownAndStartsAfreshAfterAHide) {
  AccessAnimation& animation = *dialog->accessAnimation;
  dialog->Show(false);
  engine_.Step(kStep);
  EXPECT_TRUE(animation.IsPlay());
  engine::Vector3 ballStart = animation.ball->transform().localPosition();
  for (int i = 0; i < 30; ++i) engine_.Step(kStep);
  engine::Vector3 ballMoved = animation.ball->transform().localPosition();
  EXPECT_GT(ballMoved.y, ballStart.y) << "the ball flies in an arc";
  dialog->Show(false);  // a second showing neither restarts nor delays the cycle
  engine_.Step(kStep);
  // A restart would have put the ball back at its first x, as the showing after the hide does
  // below.
  EXPECT_NE(animation.ball->transform().localPosition().x, ballStart.x);
  dialog->Hide();
  EXPECT_FALSE(animation.IsStart());
  dialog->Show(false);
  engine_.Step(kStep);
  EXPECT_TRUE(animation.IsPlay());
  EXPECT_FLOAT_EQ(animation.ball->transform().localPosition().x, ballStart.x);
  // A cycle lasts about 2.23 s and the next follows at once.
  for (int i = 0; i < 150; ++i) engine_.Step(kStep);
  // The 150 steps make 3 s, longer than one cycle, so what plays now is a later one.
  EXPECT_TRUE(animation.IsPlay());
}

TEST_F(OnlineAccessDialogTest, ShowingAFormRestartsTheDisplayTimeAndHideClearsBoth) {
  dialog->Show(false);
  engine_.StepFrames(30);
  EXPECT_NEAR(dialog->GetShowTime(), 0.5f, 0.02f);
  dialog->Show(true);
  // No frame has passed since the second Show, so the time must be exactly zero, not merely small.
  EXPECT_FLOAT_EQ(dialog->GetShowTime(), 0.0f);
  EXPECT_FALSE(dialog->dialog->activeSelf());
  EXPECT_TRUE(dialog->findDialog->activeSelf());
  dialog->Hide();
  EXPECT_FALSE(dialog->dialog->activeSelf());
  EXPECT_FALSE(dialog->findDialog->activeSelf());
}

}  // namespace
