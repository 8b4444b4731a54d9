/*
 * Tests an advert SDK that does nothing by itself: calls are written down as text, and events
 * reach the listener when the test fires them. Fire also updates the SDK's state, so Initialised,
 * Completed and Closed events drive what the queries answer. Native requests are kept by spot
 * until the test answers them.
 */
#include "engine/device/ScriptedAdvertSdk.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScriptedAdvertSdkTest, CallsAreRecordedAndOnlyFiredEventsArrive) {
  ScriptedAdvertSdk sdk;
  std::vector<AdvertEventType> seen;
  sdk.Subscribe([&](const AdvertEvent& e) { seen.push_back(e.type); });
  AdvertSettings settings;
  settings.sdkKey = "k";
  sdk.Initialise(settings);
  sdk.Load(AdvertKind::Rewarded, "r1");
  sdk.ShowBanner("b1", AdvertPosition::Bottom);
  sdk.HideBanner("b1");
  int view = sdk.ShowMediumRectangle("m1", AdvertPosition::Top);
  sdk.SetMediumRectangleVisible(view, false);
  EXPECT_TRUE(seen.empty());
  // Initialise alone is just a recorded call; the state changes when the Initialised event is
  // fired below.
  EXPECT_FALSE(sdk.IsInitialised());
  EXPECT_EQ(sdk.settings().sdkKey, "k");
  // The 1 is the id handed out for the first rectangle. Kinds, positions and flags are recorded as
  // lower-case words.
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"Initialise", "Load rewarded r1", "ShowBanner b1 bottom", "HideBanner b1",
                                                   "ShowMediumRectangle m1 top", "SetMediumRectangleVisible 1 false"}));
  EXPECT_FALSE(sdk.IsRectangleVisible(view));
  AdvertEvent initialised;
  initialised.type = AdvertEventType::Initialised;
  sdk.Fire(initialised);
  EXPECT_TRUE(sdk.IsInitialised());
  EXPECT_EQ(seen, std::vector<AdvertEventType>{AdvertEventType::Initialised});
}

TEST(ScriptedAdvertSdkTest, ShowUsesUpAReadyAdvertAndTheShowingEndsWithClosed) {
  ScriptedAdvertSdk sdk;
  // Nothing is ready, so no advert appears, but the call is still recorded. That is why the count
  // at the end is 2.
  sdk.Show(AdvertKind::Rewarded, "r1");
  EXPECT_FALSE(sdk.IsShowingFullScreen());
  sdk.SetReady(AdvertKind::Rewarded, "r1", true);
  sdk.Show(AdvertKind::Rewarded, "r1");
  EXPECT_TRUE(sdk.IsShowingFullScreen());
  EXPECT_FALSE(sdk.IsReady(AdvertKind::Rewarded, "r1"));
  sdk.Fire({AdvertEventType::Completed, AdvertKind::Rewarded, "r1", 0, "coins", 100});
  // Earning the reward does not take the advert off the screen; the Closed event does.
  EXPECT_TRUE(sdk.IsShowingFullScreen());
  sdk.Fire({AdvertEventType::Closed, AdvertKind::Rewarded, "r1", 0, "", 0});
  EXPECT_FALSE(sdk.IsShowingFullScreen());
  EXPECT_EQ(sdk.CountCalls("Show rewarded r1"), 2u);
}

TEST(ScriptedAdvertSdkTest, NativeRequestsWaitForTheirAnswerBySpot) {
  ScriptedAdvertSdk sdk;
  std::vector<std::string> titles;
  auto reply = [&](const std::vector<NativeAdvertData>& ads) { titles.push_back(ads.empty() ? "-" : ads[0].title); };
  sdk.RequestNativeAd("n0", reply);
  sdk.RequestNativeAd("n1", reply);
  // The later request is answered first, so "one" precedes the "-" that stands for an empty reply.
  EXPECT_TRUE(sdk.AnswerNative("n1", {{"one", "", "", ""}}));
  EXPECT_TRUE(sdk.AnswerNative("n0", {}));
  // An answer uses up its request, so a second one for the same spot finds nothing waiting.
  EXPECT_FALSE(sdk.AnswerNative("n0", {}));
  EXPECT_EQ(titles, (std::vector<std::string>{"one", "-"}));
}

}  // namespace
}  // namespace engine
