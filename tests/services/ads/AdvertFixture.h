/*
 * Sets up the surroundings in which a test can run AdManager without real adverts. SetUp installs
 * scripted SDKs and unit names and points the framework hooks at two vectors; Wake() then creates
 * the manager and brings it to the state after the SDK's start report. From there a test moves
 * frames with Step, sends SDK events with Fire and reads back what was asked with Calls. The SDKs,
 * the preferences and the clock are put in place before the manager exists, and that order has to
 * stay.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/datetime/ManualClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/ScriptedAdvertSdk.h"
#include "engine/device/ScriptedOfferwallSdk.h"
#include "engine/device/SettableNetworkReachability.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/SceneManager.h"
#include "services/ads/AdManager.h"

namespace advert_testing {

// Length of one stepped frame in seconds, at 60 frames a second.
inline constexpr float kFrame = 1.0f / 60.0f;

// The advert manager on the device's scripted SDKs, with a device clock that moves only when
// told, a layer stack, and the music volume and point productions it asks for recorded.
class AdvertFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    // Both hooks capture this fixture, so TearDown has to reset them before the fixture is gone.
    FrameworkHooks::Get().setMusicVolume = [this](float v) { volumes.push_back(v); };
    FrameworkHooks::Get().playPointGetProduction = [this](int p) { productions.push_back(p); };
    // The device services take ownership; the pointers kept here are valid as long as services
    // lives.
    sdk = services.Install(std::make_unique<engine::ScriptedAdvertSdk>());
    offerwall = services.Install(std::make_unique<engine::ScriptedOfferwallSdk>());
    network = services.Install(std::make_unique<engine::SettableNetworkReachability>());
    engine::AdvertSettings settings;
    settings.interstitialUnit = "inter-unit";
    settings.rewardedUnit = "reward-unit";
    settings.bannerUnit = "banner-unit";
    settings.rectangleSpot = "rect-spot";
    settings.textPopUpSpot = "popup-spot";
    settings.videoZone = "video-zone";
    settings.offerwallPlacement = "OfferWall";
    services.SetAdvertSettings(settings);
    engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
  }
  void TearDown() override { FrameworkHooks::Reset(); }

  // The manager woken as the splash wakes it, then its first frame and the SDK's start report.
  AdManager& Wake() {
    ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    Step();
    // A manager that woke offline starts no SDK, so no start report is sent for it.
    if (sdk->CountCalls("Initialise") > 0) Fire(engine::AdvertKind::None, engine::AdvertEventType::Initialised, "");
    return *ads;
  }
  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }
  // Adding a half rounds to the nearest whole frame, so float error cannot drop one: 0.15 s gives
  // 9 frames.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  void Fire(engine::AdvertKind kind, engine::AdvertEventType type, const std::string& unit) {
    engine::AdvertEvent event;
    event.kind = kind;
    event.type = type;
    event.unit = unit;
    sdk->Fire(event);
  }
  void FireReward(engine::AdvertEventType type) { Fire(engine::AdvertKind::Rewarded, type, "reward-unit"); }
  std::size_t Calls(const std::string& line) const { return sdk->CountCalls(line); }

  engine::DeviceServices services;
  engine::Engine engine_;
  engine::MemoryPreferenceStore prefs;
  // Makes prefs the current store while it lives. It is declared after prefs so that it is
  // destroyed first; the clock below follows the same order.
  engine::PreferenceStore::Scoped scopedPrefs{prefs};
  engine::ManualClock clock{engine::DateTime(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)};
  engine::DeviceClock::Scoped scopedClock{clock};
  engine::ScriptedAdvertSdk* sdk = nullptr;
  engine::ScriptedOfferwallSdk* offerwall = nullptr;
  engine::SettableNetworkReachability* network = nullptr;
  AdManager* ads = nullptr;
  std::vector<float> volumes;
  std::vector<int> productions;
};

}  // namespace advert_testing
