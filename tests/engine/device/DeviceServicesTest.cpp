/*
 * Checks the registry that hands out device services such as link opening, sharing and
 * permissions. Constructing a registry makes it the current one and destroying it brings back the
 * one before, so a test creates its own and calls through DeviceServices::Current() reach it. Its
 * default services record calls or give scripted answers, and Install replaces a single service.
 * The desktop registry comes from a factory instead and carries placeholder adverts.
 */
#include "engine/device/DeviceServices.h"

#include <gtest/gtest.h>

#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/device/RecordingScreenSleep.h"
#include "engine/device/RecordingShareSheet.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/ScriptedAdvertSdk.h"
#include "engine/device/ScriptedStoragePermission.h"
#include "engine/device/ScriptedTrackingPrompt.h"
#include "engine/device/SettableDeviceInfo.h"
#include "engine/device/SettableNetworkReachability.h"

namespace engine {
namespace {

TEST(DeviceServicesTest, ANewRegistryIsCurrentUntilDestroyedAndHoldsTheRecordingForms) {
  // Whatever registry is current at this point; the last line expects this same object back,
  // compared by address.
  DeviceServices& before = DeviceServices::Current();
  {
    DeviceServices outer;
    EXPECT_EQ(&DeviceServices::Current(), &outer);
    {
      DeviceServices inner;
      EXPECT_EQ(&DeviceServices::Current(), &inner);
    }
    EXPECT_EQ(&DeviceServices::Current(), &outer);
    EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(&outer.urlOpener()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingShareSheet*>(&outer.shareSheet()), nullptr);
    EXPECT_NE(dynamic_cast<ScriptedAdvertSdk*>(&outer.advertSdk()), nullptr);
    // Outside the desktop registry this pointer is null by default, so callers have to test it
    // before use.
    EXPECT_EQ(outer.placeholderAdverts(), nullptr);
    EXPECT_FALSE(outer.picturesFolder().Exists());
  }
  EXPECT_EQ(&DeviceServices::Current(), &before);
}

TEST(DeviceServicesTest, UrlOpeningsSharesAndSocialPostsAreRecordedInOrder) {
  DeviceServices services;
  // This is the same object as services, which became current when it was constructed.
  auto& device = DeviceServices::Current();
  device.urlOpener().Open("https://example.com/store");
  device.urlOpener().Open("https://example.com/promo");
  device.shareSheet().Share({"text", "", "/pictures/img_.png"});
  device.shareSheet().PostToSocial({"おすすめ\n", "https://example.com", ""});

  auto* opener = dynamic_cast<RecordingUrlOpener*>(&services.urlOpener());
  auto* share = dynamic_cast<RecordingShareSheet*>(&services.shareSheet());
  // Stops the test before the pointers are used if either service is of another type.
  ASSERT_TRUE(opener && share);
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://example.com/store", "https://example.com/promo"}));
  ASSERT_EQ(share->shares().size(), 1u);
  EXPECT_EQ(share->shares()[0], (ShareContent{"text", "", "/pictures/img_.png"}));
  ASSERT_EQ(share->posts().size(), 1u);
  EXPECT_EQ(share->posts()[0].text, "おすすめ\n");
}

TEST(DeviceServicesTest, ReachabilityPlatformAndScreenSleepAreSettable) {
  DeviceServices services;
  EXPECT_EQ(services.reachability().current(), Reachability::ViaLocalArea);
  // Ownership moves to the registry; the returned pointer only drives the installed object and
  // must not be used after the registry is gone.
  auto* net = services.Install(std::make_unique<SettableNetworkReachability>(Reachability::NotReachable));
  EXPECT_FALSE(DeviceServices::Current().reachability().IsReachable());
  net->Set(Reachability::ViaCarrier);
  // Pins the number behind ViaCarrier, so reordering the enum makes this fail.
  EXPECT_EQ(static_cast<int>(DeviceServices::Current().reachability().current()), 1);

  EXPECT_EQ(services.deviceInfo().platform(), Platform::Android);
  auto* info = dynamic_cast<SettableDeviceInfo*>(&services.deviceInfo());
  ASSERT_NE(info, nullptr);
  info->SetPlatform(Platform::IOS);
  EXPECT_EQ(DeviceServices::Current().deviceInfo().platform(), Platform::IOS);

  services.screenSleep().Set(ScreenSleepSetting::NeverSleep);
  services.screenSleep().Set(ScreenSleepSetting::SystemSetting);
  auto* sleep = dynamic_cast<RecordingScreenSleep*>(&services.screenSleep());
  ASSERT_NE(sleep, nullptr);
  // The history keeps both changes in order, not just the setting in force at the end.
  EXPECT_EQ(sleep->history(), (std::vector<ScreenSleepSetting>{ScreenSleepSetting::NeverSleep, ScreenSleepSetting::SystemSetting}));
}

TEST(DeviceServicesTest, PermissionAnswersAreScripted) {
  DeviceServices services;
  // The default answers yes at once.
  bool answered = false;
  // The callback runs inside Request, so the answer is already there when the call returns.
  services.storagePermission().Request([&](bool granted) { answered = granted; });
  EXPECT_TRUE(answered);

  auto* permission = services.Install(std::make_unique<ScriptedStoragePermission>());
  std::vector<bool> answers;
  // Both requests stay open until Reply, and that one call then answers each of them.
  services.storagePermission().Request([&](bool granted) { answers.push_back(granted); });
  services.storagePermission().Request([&](bool granted) { answers.push_back(granted); });
  EXPECT_TRUE(services.storagePermission().IsWaiting());
  EXPECT_EQ(services.storagePermission().status(), PermissionStatus::Unknown);
  permission->Reply(false);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(services.storagePermission().IsWaiting());
  EXPECT_EQ(services.storagePermission().status(), PermissionStatus::Denied);
  EXPECT_FALSE(services.storagePermission().IsGranted());
  EXPECT_EQ(permission->requestCount(), 2);
}

TEST(DeviceServicesTest, TheTrackingPromptWaitsForTheDecisionThenAnswersAtOnce) {
  DeviceServices services;
  auto* prompt = dynamic_cast<ScriptedTrackingPrompt*>(&services.trackingPrompt());
  ASSERT_NE(prompt, nullptr);
  std::vector<TrackingStatus> answers;
  services.trackingPrompt().Request([&](TrackingStatus s) { answers.push_back(s); });
  EXPECT_TRUE(prompt->IsShowing());
  EXPECT_TRUE(answers.empty());
  prompt->Reply(TrackingStatus::Denied);
  // The decision is remembered: this request gets Denied at once, without a second Reply, and the
  // prompt stays closed.
  services.trackingPrompt().Request([&](TrackingStatus s) { answers.push_back(s); });
  EXPECT_EQ(answers, (std::vector<TrackingStatus>{TrackingStatus::Denied, TrackingStatus::Denied}));
  EXPECT_FALSE(prompt->IsShowing());
  // Pins the number behind Denied, which has to stay 2 for code that uses the status as an
  // integer.
  EXPECT_EQ(static_cast<int>(services.trackingPrompt().status()), 2);
}

TEST(DeviceServicesTest, TheDesktopRegistryRecordsLinksWhenHeadlessAndRunsPlaceholderAdverts) {
  DesktopDeviceOptions options;
  options.appFolder = "device-test";
  // Headless mode selects the recording link opener, so links are noted down and not opened.
  options.headless = true;
  auto desktop = DeviceServices::CreateDesktop(options);
  EXPECT_EQ(&DeviceServices::Current(), desktop.get());
  EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(&desktop->urlOpener()), nullptr);
  EXPECT_NE(desktop->placeholderAdverts(), nullptr);
  EXPECT_NE(desktop->placeholderOfferwall(), nullptr);
  EXPECT_TRUE(desktop->storagePermission().IsGranted());
  EXPECT_EQ(desktop->reachability().current(), Reachability::ViaLocalArea);
  // The desktop asks no questions: tracking is Restricted from the start, whereas storage access
  // is already granted.
  EXPECT_EQ(desktop->trackingPrompt().status(), TrackingStatus::Restricted);
  EXPECT_FALSE(desktop->deviceInfo().language().empty());
}

}  // namespace
}  // namespace engine
