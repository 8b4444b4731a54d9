/*
 * Covers the points balance label, the free points dialog, the sliding award display and one
 * rendered picture of the dialog. Fake advert and offerwall ports replace the real ones, so a test
 * decides when a video finishes or a balance arrives and then reads the saved points. Points go
 * from a port through the dialog into GameSaveData, and the labels catch up over the following
 * frames. Most dialog tests step past the opening animation first, since the buttons refuse
 * presses until it ends.
 */
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/dialogs/DMFixture.h"
#include "data/save/GameSaveData.h"
#include "data/points/HavePointDisplay.h"
#include "services/points/PointGetManager.h"
#include "framework/widgets/ButtonController.h"
#include "data/points/PointGetProduction.h"
#include "services/points/PointGetTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/TweenSystem.h"
#include "framework/debug/DebugManager.h"
#include "services/ads/FakeAdvertPorts.h"

namespace {

using advert_testing::FakeAdverts;
using advert_testing::FakeOfferwall;

// Looks for the base text component, so it works for a RichLabel too. The object must carry one,
// as the result is not checked.
std::string LabelText(const engine::GameObject& object) {
  return object.GetComponent<engine::TextRenderer>()->text();
}

class PointGetTest : public framework_testing::DMFixture {
 protected:
  void SetUp() override {
    DMFixture::SetUp();
    engine::TweenSystem::Of(engine_);
    // The test keeps its own shared handles to the fakes, so it can count shows and fire answers
    // after the manager has taken them.
    AdManager::instance->SetPorts(adverts, offerwall);
    RegisterPointGetTemplates(engine_);
  }
  void TearDown() override { DMFixture::TearDown(); }

  // Hides the base fixture's function of the same name. Tests here reach the ordinary message
  // dialog through DM::Instance() instead.
  PointGetManager& Dialog() { return *PointGetManager::Instance(); }
  engine::GameObject& BalanceLabel() { return Dialog().mHavePointText->havePointText->gameObject(); }

  // The dialog saves points and the rewarded video's spacing: a device of the test's own, or the
  // video one test watched would block the next test's for a minute of real time.
  engine::MemoryPreferenceStore prefs;
  // Declared after the store it installs, so it is destroyed first and the store is never removed
  // while still installed. As a member it is also in place before SetUp runs.
  engine::PreferenceStore::Scoped installedPrefs{prefs};
  std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
  std::shared_ptr<FakeOfferwall> offerwall = std::make_shared<FakeOfferwall>();
};

TEST_F(PointGetTest, BalanceLabelCountsTowardsTheBalance) {
  auto* object = engine::GameObject::Create("Balance");
  auto* label = object->AddComponent<engine::RichLabel>();
  auto* display = object->AddComponent<HavePointDisplay>();
  display->havePointText = label;
  display->addText = "P";
  display->UpdateDisplay();
  EXPECT_EQ(label->text(), "");  // only an enabling or a count shows a number
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(label->text(), "0P");

  GameSaveData::SetHavePoint(100);
  display->UpdateDisplay();
  std::vector<int> shown;
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    shown.push_back(display->GetShowHavePoint());
  }
  // A gap of 100 closes in steps of 9. Eleven steps reach 99 and the twelfth is cut to 1, so the
  // count never overshoots the balance.
  EXPECT_EQ(shown, (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99, 100}));
  EXPECT_EQ(label->text(), "100P");

  GameSaveData::SetHavePoint(95);  // downwards, a gap of 5 takes 5 frames
  display->UpdateDisplay();
  // One point per frame from 100, so four frames show 96 and the fifth reaches 95.
  Step(4);
  EXPECT_EQ(display->GetShowHavePoint(), 96);
  Step();
  EXPECT_EQ(label->text(), "95P");

  GameSaveData::SetHavePoint(5000);  // enabled again: the new balance at once
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(label->text(), "5000P");
}

TEST_F(PointGetTest, DebugControlGrantsPointsOnlyWithTheSwitchOnInAToolsBuild) {
  GameSaveData::SetHavePoint(100);
  auto* object = engine::GameObject::Create("Balance");
  auto* label = object->AddComponent<engine::RichLabel>();
  auto* display = object->AddComponent<HavePointDisplay>();
  display->havePointText = label;

  display->ClickDebug();  // no switch at all
  auto* debug = engine::GameObject::Create("Debug")->AddComponent<DebugManager>();
  display->ClickDebug();  // switch off
  EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
  EXPECT_FALSE(DM::Instance()->IsOpen());

  debug->DEBUG = true;
  display->ClickDebug();
  // The runtime switch alone is not enough: the build constant decides which outcome is right.
  // With tools built the grant is 5000, taking 100 to 5100, and a dialog confirms it; otherwise
  // nothing changes.
  if (DebugManager::kToolsBuilt) {
    EXPECT_EQ(GameSaveData::GetHavePoint(), 5100);
    EXPECT_EQ(display->GetHavePoint(), 5100);
    EXPECT_TRUE(DM::Instance()->IsOpen());
    EXPECT_EQ(DM::Instance()->GetDialogText()->text(), "5000Pを\n獲得しました");
  } else {
    EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
    EXPECT_EQ(display->GetHavePoint(), 100);
    EXPECT_FALSE(DM::Instance()->IsOpen());
  }
}

TEST_F(PointGetTest, DialogOpensOnceAndAnswersOnlyWhenOpen) {
  // Separate counters show which opener's callback the dialog kept.
  int firstCalls = 0, secondCalls = 0;
  std::size_t before = StackSize();
  Dialog().OpenDialog([&] { ++firstCalls; });
  Dialog().OpenDialog([&] { ++secondCalls; });
  // The second call adds no layer and does not replace the first callback.
  EXPECT_EQ(StackSize(), before + 1);
  EXPECT_TRUE(Dialog().IsOpenDialog());
  EXPECT_TRUE(Dialog().IsActive());

  PressBackKey();  // still opening: nothing happens
  EXPECT_TRUE(Dialog().IsOpenDialog());
  Dialog().ClickRewardButton();
  EXPECT_EQ(offerwall->shows, 0);

  // Long enough for the opening animation; from here the same press that was just refused goes
  // through.
  StepSeconds(0.5f);
  ASSERT_TRUE(Dialog().IsDialogShow());
  Dialog().ClickRewardButton();
  EXPECT_EQ(offerwall->shows, 1);

  // A rewarded video pays 100, the label counts up, the first opener's callback runs once.
  Dialog().ClickMovieAdButton();
  ASSERT_EQ(adverts->videoShows, 1);
  // The fake reports a fully watched video, and the points are saved within this call, before any
  // frame is stepped.
  adverts->FinishVideo(true);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  ASSERT_TRUE(PointGetProduction::HasInstance());
  EXPECT_EQ(LabelText(PointGetProduction::Instance()->getPoint->gameObject()), "100P");
  // The label needs 12 frames to count from 0 to 100, although the saved balance is already there.
  Step(12);
  EXPECT_EQ(LabelText(BalanceLabel()), "100P");

  // Closing has two stages. IsDialogShow turns false at once, while IsOpenDialog stays true until
  // the animation ends, and by then the layer has left the stack.
  PressBackKey();
  EXPECT_FALSE(Dialog().IsDialogShow());
  EXPECT_TRUE(Dialog().IsOpenDialog());  // closing
  StepSeconds(0.6f);
  EXPECT_FALSE(Dialog().IsOpenDialog());
  EXPECT_EQ(StackSize(), before);
}

TEST_F(PointGetTest, TapsOnTheDialogsButtonsReachItsHandlers) {
  Dialog().OpenDialog();
  StepSeconds(0.5f);
  auto button = [&](const std::string& name) -> engine::GameObject& {
    for (auto* b : Dialog().gameObject().GetComponentsInChildren<ButtonController>())
      if (b->gameObject().name() == name) return b->gameObject();
    // Throwing fails the test with the missing name instead of handing back a null reference.
    throw std::runtime_error("no button " + name);
  };
  // Taps at screen positions go through hit testing and the layer rules, which direct calls to the
  // handlers would skip.
  Tap(ScreenPointOf(button("RewardButton")));
  StepSeconds(0.1f);
  EXPECT_EQ(offerwall->shows, 1);
  StepSeconds(0.4f);
  Tap(ScreenPointOf(button("CloseButton")));
  StepSeconds(0.1f);
  EXPECT_FALSE(Dialog().IsDialogShow());
}

TEST_F(PointGetTest, VideoButtonDimsAndRefusesWithoutAVideo) {
  // Set before opening, so the dialog already finds no video when it first tints the button.
  adverts->videoReady = false;
  Dialog().OpenDialog();
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Dialog().videoAdButton->ColorA(), PointGetManager::VIDEO_BUTTON_DISABLED_ALPHA);
  Dialog().ClickMovieAdButton();
  EXPECT_EQ(adverts->videoShows, 0);
  adverts->videoReady = true;
  StepSeconds(1.1f);  // the once-a-second poll tints it again
  EXPECT_FLOAT_EQ(Dialog().videoAdButton->ColorA(), 1.0f);
  // A video without reward credits nothing.
  Dialog().ClickMovieAdButton();
  adverts->FinishVideo(false);
  EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
}

TEST_F(PointGetTest, OfferwallPollingCreditsWhileTheDialogIsOpen) {
  Dialog().OpenDialog();
  StepSeconds(0.6f);
  // Drops requests made during the opening, so the answer given below belongs to a fresh poll.
  offerwall->balanceAnswers.clear();
  StepSeconds(1.05f);
  ASSERT_FALSE(offerwall->balanceAnswers.empty());
  // The first positive balance after installation is not credited; the next one is.
  offerwall->balanceAnswers.back()(true, 30);
  offerwall->balanceAnswers.clear();
  StepSeconds(1.05f);
  ASSERT_FALSE(offerwall->balanceAnswers.empty());
  offerwall->balanceAnswers.back()(true, 40);
  // The result is 40 and not 70, because the first answer of 30 was discarded.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 40);
}

TEST_F(PointGetTest, ProductionSlidesInStaysAndLeaves) {
  auto production = PointGetProduction::Instance();
  ASSERT_TRUE(production);
  Step();
  // The resting place lies to one side. The display slides from there to 0, stays, and leaves to
  // the mirrored position at minus this value.
  const float rest = production->GetPosDef().x;
  int finished = 0;
  production->Play(250, false, [&] { ++finished; }, -100);
  EXPECT_EQ(LabelText(production->getPoint->gameObject()), "250P");
  EXPECT_FLOAT_EQ(production->pointAnchor->transform().localPosition().y, -100);
  StepSeconds(1.05f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(production->pointAnchor->transform().localPosition().x, 0, 1);
  StepSeconds(2.1f);
  EXPECT_NEAR(production->pointAnchor->transform().localPosition().x, -rest, 1);

  // A new production during the slide-in cancels the old one's callback.
  production->Play(10, false, [&] { finished += 10; });
  StepSeconds(0.5f);
  production->Play(20, true);
  // Only the production played with true credits its points, so the balance is 20 and the earlier
  // 250 and 10 are absent.
  EXPECT_EQ(GameSaveData::GetHavePoint(), 20);
  StepSeconds(1.1f);
  EXPECT_EQ(finished, 1);
  production->ResetProduction();
  EXPECT_FLOAT_EQ(production->pointAnchor->transform().localPosition().x, rest);
}

class PointGetScreenshotTest : public PointGetTest {
 protected:
  void SetUp() override {
    // The engine owns the render system and this pointer only borrows it. It is added before the
    // base SetUp, so what that creates finds rendering in place.
    render = engine_.AddSystem(
        std::make_unique<engine::RenderSystem>(engine_, std::make_unique<engine::OffscreenBackend>(750, 1334)));
    PointGetTest::SetUp();
    auto* backdrop = engine::GameObject::Create("Backdrop")->AddComponent<engine::Camera>();
    // An empty culling mask makes this camera draw no objects. It only fills the frame with a
    // known colour behind the dialog.
    backdrop->SetCullingMask(0);
    backdrop->SetBackgroundColor(engine::Color::FromBytes(120, 170, 200));
  }
  engine::RenderSystem* render = nullptr;
};

TEST_F(PointGetScreenshotTest, TheFreePointsDialogIsDrawnOpen) {
  GameSaveData::SetHavePoint(1250);
  Dialog().OpenDialog();
  StepSeconds(0.8f);
  ASSERT_TRUE(Dialog().IsDialogShow());
  const engine::Image& frame = render->lastFrame();
  ASSERT_EQ(frame.width, 750);
  std::filesystem::create_directories(engine::BuildPaths::TestOutputDir());
  EXPECT_TRUE(frame.SavePng(std::string(engine::BuildPaths::TestOutputDir()) + "/point_get_dialog.png"));
  EXPECT_EQ(LabelText(BalanceLabel()), "1250P");
  // The panel stands out from the dimmed screen around it.
  const engine::Color panel = frame.At(375 - 290, 667);
  const engine::Color dimmed = frame.At(20, 667);
  EXPECT_NE(panel.r + panel.g + panel.b, dimmed.r + dimmed.g + dimmed.b);
}

}  // namespace
