/*
 * Runs the device ports against scripted SDKs, which the tests advance by firing events or
 * answering queued requests one at a time. One test uses DeviceAdvertPort alone and turns a run of
 * video events into a single callback. The other goes from AdManager through DeviceOfferwallPort
 * to a balance request and then a spend, and expects points only after the second answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/ScriptedAdvertSdk.h"
#include "engine/device/ScriptedOfferwallSdk.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/SceneManager.h"
#include "title/ads/AdManager.h"
#include "title/ads/DeviceAdvertPort.h"
#include "title/ads/DeviceOfferwallPort.h"

namespace {

// The unit has to equal the rewardedUnit set in the fixture, so that the event belongs to the
// video the port shows.
engine::AdvertEvent Rewarded(engine::AdvertEventType type) {
  engine::AdvertEvent e;
  e.type = type;
  e.kind = engine::AdvertKind::Rewarded;
  e.unit = "reward-unit";
  return e;
}

using engine::AdvertEvent;
using engine::AdvertEventType;
using engine::AdvertKind;
using engine::OfferwallEventType;

class DevicePortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    // Ownership of the SDK moves into services; the pointer that comes back is only for scripting
    // and is valid as long as services lives.
    adverts = services.Install(std::make_unique<engine::ScriptedAdvertSdk>());
    offerwall = services.Install(std::make_unique<engine::ScriptedOfferwallSdk>());
    engine::AdvertSettings settings;
    settings.rewardedUnit = "reward-unit";
    settings.offerwallPlacement = "OfferWall";
    services.SetAdvertSettings(settings);
    engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
    ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    ads->SetPorts(std::make_shared<DeviceAdvertPort>(*adverts), std::make_shared<DeviceOfferwallPort>(*offerwall));
  }
  void TearDown() override { FrameworkHooks::Reset(); }

  // Declared before the engine so that it is destroyed after it: the ports refer to SDKs that this
  // object owns.
  engine::DeviceServices services;
  engine::Engine engine_;
  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped scoped_{prefs_};
  engine::ScriptedAdvertSdk* adverts = nullptr;
  engine::ScriptedOfferwallSdk* offerwall = nullptr;
  AdManager* ads = nullptr;
};

TEST_F(DevicePortsTest, RewardedVideoReportsTheRewardOnceWhenItCloses) {
  DeviceAdvertPort port(*adverts);
  adverts->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  EXPECT_TRUE(port.IsRewardedVideoLoaded());
  std::vector<bool> closes;
  port.ShowRewardedVideo([&](bool rewarded) { closes.push_back(rewarded); });
  adverts->Fire(Rewarded(AdvertEventType::Started));
  adverts->Fire(Rewarded(AdvertEventType::Completed));
  adverts->Fire(Rewarded(AdvertEventType::Closed));
  adverts->Fire(Rewarded(AdvertEventType::Closed));
  EXPECT_EQ(closes, std::vector<bool>{true});

  port.ShowRewardedVideo([&](bool rewarded) { closes.push_back(rewarded); });
  // No Completed event came in this showing, so the result is false. The Completed of the first
  // showing must not carry over.
  adverts->Fire(Rewarded(AdvertEventType::Closed));  // skipped
  EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

TEST_F(DevicePortsTest, OfferwallPointsAreCreditedOnlyAfterTheServerConfirmsTheSpend) {
  prefs_.SetInt(AdManager::PREF_OFFERWALL_POINT_IGNORE, 1);
  // AdManager asks for no balance while the offerwall is disconnected, so this event has to come
  // before GetRewardPoint.
  offerwall->Fire(engine::OfferwallEvent(OfferwallEventType::Connected));
  offerwall->SetBalance(250);
  std::vector<int> credited;
  ads->GetRewardPoint([&](int p) { credited.push_back(p); });
  ASSERT_TRUE(offerwall->RespondNext());  // the balance
  EXPECT_TRUE(credited.empty());
  ASSERT_TRUE(offerwall->RespondNext());  // the spend
  EXPECT_EQ(credited, std::vector<int>{250});
  EXPECT_EQ(offerwall->balance(), 0);

  offerwall->SetBalance(40);
  ads->GetRewardPoint([&](int p) { credited.push_back(p); });
  ASSERT_TRUE(offerwall->RespondNext());
  // The balance of 40 was answered, but its spend fails here, so the credited list still ends at
  // 250.
  ASSERT_TRUE(offerwall->FailNext("server down"));
  EXPECT_EQ(credited, std::vector<int>{250});
}

}  // namespace
