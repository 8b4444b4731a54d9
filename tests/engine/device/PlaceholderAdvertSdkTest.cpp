/*
 * Drives a simulated advert SDK through loading, showing, rewards, banners and native requests,
 * with time moved by hand. Calls change state or queue events, and Advance delivers those events
 * when their delay is over, so no test has to sleep. The fixture hands over an initialised SDK
 * with an empty event list. Full-screen adverts follow a fixed path: a load makes one ready, a
 * show uses it up, and a close frees the screen for the next.
 */
#include "engine/device/PlaceholderAdvertSdk.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Type = AdvertEventType;

class PlaceholderAdvertSdkTest : public ::testing::Test {
 protected:
  // Subscribes before initialising, lets the delay pass and drops the resulting event, so the
  // lists the tests compare hold only what they caused themselves.
  void SetUp() override {
    sdk.Subscribe([this](const AdvertEvent& e) { events.push_back(e); });
    sdk.Initialise({});
    sdk.Advance(timing.initialise);
    events.clear();
  }
  std::vector<Type> Types() const {
    std::vector<Type> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
  }
  // Leaves the advert ready and the event list empty. It clears everything gathered so far, so
  // call it before the events under test.
  void LoadReady(AdvertKind kind, const std::string& unit) {
    sdk.Load(kind, unit);
    sdk.Advance(timing.load);
    events.clear();
  }

  PlaceholderAdvertTiming timing;
  // Takes its delays from timing, which has to be declared first so that it is initialised first.
  PlaceholderAdvertSdk sdk{timing};
  std::vector<AdvertEvent> events;
};

TEST_F(PlaceholderAdvertSdkTest, InitialisingReportsOnceAfterItsDelay) {
  PlaceholderAdvertSdk fresh;
  int initialised = 0;
  // The comparison adds 1 for an Initialised event and 0 for another type, so this counts the
  // reports.
  fresh.Subscribe([&](const AdvertEvent& e) { initialised += e.type == Type::Initialised; });
  fresh.Initialise({});
  // The second call while the first is still pending must not lead to a second report.
  fresh.Initialise({});
  EXPECT_FALSE(fresh.IsInitialised());
  // The default delay has not passed after 0.49 but has once the further 0.01 brings the total to
  // 0.5.
  fresh.Advance(0.49);
  EXPECT_EQ(initialised, 0);
  fresh.Advance(0.01);
  EXPECT_TRUE(fresh.IsInitialised());
  EXPECT_EQ(initialised, 1);
}

TEST_F(PlaceholderAdvertSdkTest, ARewardedVideoWatchedToTheEndPaysOnceAndClosesOnce) {
  sdk.SetReward("coins", 100);
  sdk.Load(AdvertKind::Rewarded, "r1");
  EXPECT_FALSE(sdk.IsReady(AdvertKind::Rewarded, "r1"));
  sdk.Advance(timing.load);
  EXPECT_TRUE(sdk.IsReady(AdvertKind::Rewarded, "r1"));

  sdk.Show(AdvertKind::Rewarded, "r1");
  EXPECT_FALSE(sdk.IsReady(AdvertKind::Rewarded, "r1"));  // used up
  ASSERT_TRUE(sdk.fullScreen().has_value());
  EXPECT_EQ(sdk.fullScreen()->kind, AdvertKind::Rewarded);
  // Progress runs from the moment the video appears, so the show delay is added before half of the
  // video's length, which gives 0.5.
  sdk.Advance(timing.show + timing.videoLength * 0.5);
  EXPECT_NEAR(*sdk.fullScreen()->progress, 0.5f, 1e-4f);
  // Reaches the end of the video, which is what earns the reward. Close comes afterwards and adds
  // only the Closed event.
  sdk.Advance(timing.videoLength * 0.5);
  EXPECT_TRUE(sdk.Close());
  EXPECT_FALSE(sdk.Close());  // a second press of the close control does nothing
  EXPECT_FALSE(sdk.IsShowingFullScreen());
  // The extra 10 leaves room for a second Closed or Completed to turn up if one had been queued by
  // mistake.
  sdk.Advance(timing.close + 10.0);

  EXPECT_EQ(Types(), (std::vector<Type>{Type::Loaded, Type::Shown, Type::Started, Type::Completed, Type::Closed}));
  // Index 3 is the Completed event in the list above, the one that carries the reward.
  EXPECT_EQ(events[3].rewardLabel, "coins");
  EXPECT_EQ(events[3].rewardAmount, 100);
  EXPECT_EQ(events[3].unit, "r1");
}

TEST_F(PlaceholderAdvertSdkTest, ClosingAVideoBeforeItsEndIsASkipWithoutReward) {
  LoadReady(AdvertKind::Rewarded, "r1");
  sdk.Show(AdvertKind::Rewarded, "r1");
  // Stops 0.01 short of the end. The long Advance after Close goes well past that point, and still
  // no Completed may arrive, because closing ends the playback.
  sdk.Advance(timing.show + timing.videoLength - 0.01);
  sdk.Close();
  sdk.Advance(100.0);
  EXPECT_EQ(Types(), (std::vector<Type>{Type::Shown, Type::Started, Type::Closed}));
}

TEST_F(PlaceholderAdvertSdkTest, EventsNeverArriveInsideTheCallThatCausedThem) {
  sdk.Show(AdvertKind::Interstitial, "missing");
  sdk.Load(AdvertKind::Interstitial, "i1");
  EXPECT_TRUE(events.empty());
  // Delivers what is already due without moving time. The refused show has no delay, while the
  // load still has to wait for its own, so a single event arrives.
  sdk.Advance(0.0);
  ASSERT_EQ(Types(), std::vector<Type>{Type::ShowFailed});
  EXPECT_EQ(events[0].errorCode, kAdvertNotReady);
}

TEST_F(PlaceholderAdvertSdkTest, ShowingIsRefusedWhenNotReadyWhileAnotherShowsOrForTheWrongKind) {
  LoadReady(AdvertKind::Interstitial, "i1");
  LoadReady(AdvertKind::Rewarded, "r1");
  // This show is accepted, but its Shown event waits for timing.show. With Advance(0.0) the two
  // refusals below are therefore the only events.
  sdk.Show(AdvertKind::Interstitial, "i1");
  sdk.Show(AdvertKind::Rewarded, "r1");
  sdk.Show(AdvertKind::Banner, "b");
  sdk.Advance(0.0);
  ASSERT_EQ(Types(), (std::vector<Type>{Type::ShowFailed, Type::ShowFailed}));
  EXPECT_EQ(events[0].errorCode, kAdvertAlreadyShowing);
  // An interstitial is on screen at this point too, yet the banner is refused for its kind, so the
  // wrong kind takes precedence over a busy screen.
  EXPECT_EQ(events[1].errorCode, kAdvertWrongKind);
  EXPECT_TRUE(sdk.IsReady(AdvertKind::Rewarded, "r1"));  // a refused show keeps the advert
}

TEST_F(PlaceholderAdvertSdkTest, AnInterstitialShowsAndClosesWithoutReward) {
  LoadReady(AdvertKind::Interstitial, "i1");
  sdk.Show(AdvertKind::Interstitial, "i1");
  sdk.Advance(timing.show);
  // Only a video has progress; the optional stays empty for an interstitial.
  EXPECT_FALSE(sdk.fullScreen()->progress.has_value());
  EXPECT_TRUE(sdk.Click());
  sdk.Close();
  sdk.Advance(timing.close);
  EXPECT_EQ(Types(), (std::vector<Type>{Type::Shown, Type::Clicked, Type::Closed}));
  // The next one can be loaded and shown.
  LoadReady(AdvertKind::Interstitial, "i1");
  sdk.Show(AdvertKind::Interstitial, "i1");
  EXPECT_TRUE(sdk.IsShowingFullScreen());
}

TEST_F(PlaceholderAdvertSdkTest, LoadsFailBeforeInitialisingAndWithoutFill) {
  PlaceholderAdvertSdk fresh;
  std::vector<AdvertEvent> seen;
  fresh.Subscribe([&](const AdvertEvent& e) { seen.push_back(e); });
  fresh.Load(AdvertKind::Rewarded, "r1");
  // Without initialising, the failure comes at once instead of after the load delay.
  fresh.Advance(0.0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, Type::LoadFailed);
  EXPECT_EQ(seen[0].errorCode, kAdvertNotReady);

  // Now the SDK is initialised but has no advert to give, so the load fails with a different code
  // and leaves nothing ready.
  sdk.SetNoFill(true);
  sdk.Load(AdvertKind::Rewarded, "r1");
  sdk.Advance(timing.load);
  ASSERT_EQ(Types(), std::vector<Type>{Type::LoadFailed});
  EXPECT_EQ(events[0].errorCode, kAdvertNoFill);
  EXPECT_FALSE(sdk.IsReady(AdvertKind::Rewarded, "r1"));
}

TEST_F(PlaceholderAdvertSdkTest, BannersAndBoxesKeepTheirPlaceAndTheSameSpotKeepsItsView) {
  sdk.ShowBanner("banner", AdvertPosition::Bottom);
  EXPECT_EQ(sdk.banners().at("banner"), AdvertPosition::Bottom);
  sdk.HideBanner("banner");
  // Hiding a banner that was never shown has to be harmless and must not create an entry.
  sdk.HideBanner("never-shown");
  EXPECT_TRUE(sdk.banners().empty());

  int top = sdk.ShowMediumRectangle("rect", AdvertPosition::Top);
  // The same unit keeps its view and only moves, so the id stays equal and the map holds one
  // rectangle, now at the bottom.
  int again = sdk.ShowMediumRectangle("rect", AdvertPosition::Bottom);
  EXPECT_NE(top, 0);
  EXPECT_EQ(top, again);
  EXPECT_EQ(sdk.rectangles().at(top).position, AdvertPosition::Bottom);
  sdk.SetMediumRectangleVisible(top, false);
  // Ids of real views are not 0, and a call with 0 changes nothing.
  sdk.SetMediumRectangleVisible(0, true);
  EXPECT_FALSE(sdk.rectangles().at(top).visible);
  EXPECT_EQ(sdk.rectangles().size(), 1u);
}

TEST_F(PlaceholderAdvertSdkTest, NativeRequestsAnswerWithTheAdvertOrAnEmptyList) {
  NativeAdvertData data{"タイトル", "本文", "icon", "https://example.com/app"};
  sdk.SetNativeAdvert(data);
  std::vector<std::vector<NativeAdvertData>> replies;
  sdk.RequestNativeAd("n0", [&](const std::vector<NativeAdvertData>& ads) { replies.push_back(ads); });
  EXPECT_TRUE(replies.empty());
  sdk.Advance(timing.native);
  // Set after the first reply has arrived, so the first request gets the advert and the second an
  // empty list. Each request also sends an ordinary event, Loaded or LoadFailed.
  sdk.SetNoFill(true);
  sdk.RequestNativeAd("n0", [&](const std::vector<NativeAdvertData>& ads) { replies.push_back(ads); });
  sdk.Advance(timing.native);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], std::vector<NativeAdvertData>{data});
  EXPECT_TRUE(replies[1].empty());
  EXPECT_EQ(Types(), (std::vector<Type>{Type::Loaded, Type::LoadFailed}));
  EXPECT_EQ(events[0].kind, AdvertKind::Native);
}

TEST_F(PlaceholderAdvertSdkTest, AListenerMayShowTheNextAdvertFromTheClosedEvent) {
  LoadReady(AdvertKind::Interstitial, "i1");
  // The listener calls back into the SDK while it is delivering Closed, so delivery has to cope
  // with new work being queued in the middle of it.
  sdk.Subscribe([this](const AdvertEvent& e) {
    if (e.type == Type::Closed) sdk.Load(AdvertKind::Interstitial, "i1");
  });
  sdk.Show(AdvertKind::Interstitial, "i1");
  sdk.Close();
  // A single Advance covers all three delays. The load is asked for part way through, so its delay
  // has to count from the Closed event and not from the end of this call.
  sdk.Advance(timing.show + timing.close + timing.load);
  EXPECT_TRUE(sdk.IsReady(AdvertKind::Interstitial, "i1"));
}

}  // namespace
}  // namespace engine
