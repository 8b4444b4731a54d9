/*
 * Drives the loading advert panel through the real AdManager singleton and checks what a player
 * would see. The load's length and gauge curve come from engine::Random, so tests queue those
 * draws, step frames and read the panel back. Callbacks are counted in the fixture, and opened
 * links are collected by a recording opener shared by the whole process. The order within a test
 * matters: the panel is shown, then loaded, and only after the load has ended does a press on the
 * start button count.
 */
#include "services/ads/NativeAdManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/tween/TweenSystem.h"
#include "framework/dialogs/DMFixture.h"
#include "framework/widgets/ColorPalet.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"
#include "services/ads/LoadingRoulette.h"

namespace {

// Stands in for the turn-order roulette: it keeps the roulette times it is started with.
class RouletteProbe : public LoadingRoulette {
 public:
  void StartRoulette(float _rouletteTime) override { times.push_back(_rouletteTime); }
  std::vector<float> times;
};

class NativeAdManagerTest : public framework_testing::DMFixture {
 protected:
  void SetUp() override {
    DMFixture::SetUp();
    engine::TweenSystem::Of(engine_);
    // The process-wide test forms: the advert manager's SDK ports outlive this fixture's members.
    urls = &static_cast<engine::RecordingUrlOpener&>(engine::DeviceServices::Current().urlOpener());
    // The recorder outlives each test, so links opened by an earlier one would otherwise be
    // counted in opened().
    urls->Clear();
  }
  NativeAdManager& Panel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
  // The pre-match step: the panel shown, then its fake load with the given length and curve.
  void StartLoad(float seconds, int curve) {
    // Both draws are queued before the load starts, so the load takes these values instead of
    // random ones.
    engine::Random::QueueFloat(seconds);
    engine::Random::QueueInt(curve);
    AdManager::instance->ShowNativeAd(0, true);
    AdManager::instance->NativeLoadStart([this] { ++started; });
  }

  engine::RecordingUrlOpener* urls = nullptr;
  int started = 0;
};

TEST_F(NativeAdManagerTest, LoadLastsFiveToSevenSecondsForAnySeed) {
  // Reseeding on each pass makes a failing length repeatable. Both bounds are inclusive.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    Panel().LoadStart();
    EXPECT_GE(Panel().LOAD_TIME, NativeAdManager::kMinLoadTime);
    EXPECT_LE(Panel().LOAD_TIME, NativeAdManager::kMaxLoadTime);
  }
}

TEST_F(NativeAdManagerTest, GaugeFollowsItsCurveThenTheStartButtonLightsAndRunsTheCallbackOnce) {
  StartLoad(6.0f, 1);
  NativeAdManager& panel = Panel();
  ASSERT_TRUE(panel.IsShow());
  EXPECT_EQ(panel.GaugeFill(), 0.0f);
  EXPECT_TRUE(panel.headLineNow->activeSelf());
  EXPECT_EQ(panel.startButton->TextureName(), "btn_native_start_wait");
  EXPECT_EQ(panel.startButton->Color(), ColorPalet::gray);

  // Three of six seconds is half the load, so the gauge must match curve 1 at 0.5. The tolerance
  // absorbs the frame steps.
  StepSeconds(3.0f);
  EXPECT_NEAR(panel.GaugeFill(), panel.animetionCarve[1].Evaluate(0.5f), 0.01f);
  panel.ClickStart();  // not ready yet
  // An accepted press runs its callback within 0.2 seconds, as the end of this test shows. Waiting
  // 0.3 therefore proves that the early press was refused and is not merely pending.
  StepSeconds(0.3f);
  EXPECT_EQ(started, 0);

  // Brings the total to 6.3 seconds, just past the 6 second load.
  StepSeconds(3.0f);
  EXPECT_FALSE(panel.IsLoading());
  EXPECT_TRUE(panel.IsLoadEnd());
  EXPECT_EQ(panel.GaugeFill(), 1.0f);
  EXPECT_FALSE(panel.headLineNow->activeSelf());
  EXPECT_TRUE(panel.headLineEnd->activeSelf());
  EXPECT_EQ(panel.startButton->TextureName(), "btn_native_start_ready");
  EXPECT_EQ(panel.startButtonText->Color(), ColorPalet::white);
  // Exactly one scale tween may run on the button; starting another without ending the first would
  // give 2.
  EXPECT_EQ(engine::TweenSystem::Of(engine_).Count(panel.startButton->gameObject(), engine::TweenKind::Scale), 1);

  panel.ClickStart();
  // The callback waits after the press: it has not run at 0.1 seconds but has by 0.2. The extra
  // second below shows that it does not repeat.
  StepSeconds(0.1f);
  EXPECT_EQ(started, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(started, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(started, 1);
}

TEST_F(NativeAdManagerTest, BackKeyAndOtherLayersCannotReachThePanel) {
  StartLoad(5.0f, 0);
  // Measured with the panel already on the stack, so a back key that removed its entry would show
  // as a smaller size.
  std::size_t stack = StackSize();
  PressBackKey();
  EXPECT_TRUE(Panel().IsShow());
  EXPECT_TRUE(Panel().IsLoading());
  EXPECT_EQ(StackSize(), stack);
  StepSeconds(5.1f);
  PressBackKey();
  EXPECT_TRUE(Panel().IsShow());

  // The load is over, so the only thing holding back the start button is the dialog now lying
  // above the panel.
  Dialog().OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "確認"});
  Panel().ClickStart();
  StepSeconds(0.3f);
  EXPECT_EQ(started, 0);
}

TEST_F(NativeAdManagerTest, ShowingAgainEmptiesTheGaugeButKeepsTheReadyButtonUntilTheNextLoad) {
  StartLoad(5.0f, 2);
  StepSeconds(5.1f);
  // Hiding and showing resets the gauge and the loading text, but only LoadStart puts the waiting
  // picture back on the button. A caller that shows the panel without loading still sees the ready
  // button.
  AdManager::instance->ShowNativeAd(0, false);
  AdManager::instance->ShowNativeAd(0, true);
  EXPECT_EQ(Panel().GaugeFill(), 0.0f);
  EXPECT_TRUE(Panel().loadingTextNow->activeSelf());
  EXPECT_EQ(Panel().startButton->TextureName(), "btn_native_start_ready");
  Panel().LoadStart();
  EXPECT_EQ(Panel().startButton->TextureName(), "btn_native_start_wait");
}

TEST_F(NativeAdManagerTest, EveryScreenBuildHidesThePanelAndLeavesItsEntryUnderTheScreens) {
  StartLoad(5.0f, 0);
  Manager().NextScene(SceneManager::SceneType::BALL_SELECT);
  FinishChange();
  EXPECT_FALSE(Panel().IsShow());
  const auto& stack = Manager().GetLayerCloseList();
  // The panel's close entry stays at the bottom although the panel is hidden, with one further
  // entry above it. Code that walks the stack must not take an entry as proof that its panel is
  // visible.
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_TRUE(stack[0] == SceneManager::LayerClose(&Panel(), &NativeAdManager::LayerEnd));
}

TEST_F(NativeAdManagerTest, ClosingThePanelGivesTheScreenBeneathItsInputBack) {
  std::size_t stack = StackSize();
  AdManager::instance->ShowNativeAd(0, true);
  EXPECT_EQ(StackSize(), stack + 1);
  Panel().ClickClose();
  EXPECT_FALSE(Panel().IsShow());
  EXPECT_EQ(StackSize(), stack);
}

TEST_F(NativeAdManagerTest, PictureOpensItsLinkAtOnceAndTheButtonAfterASoundAndAPause) {
  AdManager::instance->ShowNativeAd(0, true);
  HouseAdManager::AppData app("テスト", "説明", "com.example.test", "1", "icon_app_00", "native_app_00",
                              "https://example.com/app");
  // One call wires both the picture and the button to the link, but they open it along different
  // paths.
  Panel().SetHouseAdClickListener(app);
  Panel().adTex->Button()->Click();
  Step();
  EXPECT_EQ(urls->opened(), std::vector<std::string>{"https://example.com/app"});
  int sounds = buttonSounds;
  Panel().adButton->Button()->Click();
  Step();
  EXPECT_EQ(buttonSounds, sounds + 1);
  EXPECT_EQ(urls->opened().size(), 1u);
  // The first press already left one link in the list. The button's link joins it only after the
  // pause, which makes 2.
  StepSeconds(0.45f);
  EXPECT_EQ(urls->opened().size(), 2u);

  // Hidden, a pending opening is dropped.
  Panel().ClickCheck("https://example.com/other");
  AdManager::instance->ShowNativeAd(0, false);
  // Longer than the button's pause, so an opening that survived the hiding would have raised the
  // count to 3.
  StepSeconds(0.5f);
  EXPECT_EQ(urls->opened().size(), 2u);
}

TEST_F(NativeAdManagerTest, TheRouletteRegisteredByNameIsStartedWithTheLoadTime) {
  // The template is registered before the panel is built, because the builder looks the roulette
  // up by name while building.
  engine_.templates().Register(NativeAdManager::kRouletteTemplate,
                               [](engine::GameObject& root) { root.AddComponent<RouletteProbe>(); });
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  NativeAdManager* panel = AdvertTemplates::BuildLoadingPanel(*holder);
  ASSERT_TRUE(panel->rouletteManager);
  engine::Random::QueueFloat(6.5f);
  panel->LoadStart();
  // Comparing the whole list checks the value and also that the roulette was started exactly once.
  EXPECT_EQ(panel->rouletteManager->GetComponent<RouletteProbe>()->times, std::vector<float>{6.5f});
}

}  // namespace
