/*
 * Checks how the device side of adverts reaches AdManager: how SDK events are matched to units,
 * and how the offerwall's connection, balance and spending lead to credited points. The offerwall
 * tests answer one pending request at a time, which lets them look at the state between the
 * balance and the spend.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/ads/AdvertFixture.h"
#include "services/ads/DeviceAdvertPort.h"

namespace {

using advert_testing::AdvertFixture;
using engine::AdvertEventType;
using engine::AdvertKind;
using engine::OfferwallEventType;
using Unit = AdManager::AdUnit;

class DevicePortsTest : public AdvertFixture {};

TEST_F(DevicePortsTest, EventsAreToldApartByTheirUnit) {
  struct Case {
    AdvertKind kind;
    AdvertEventType type;
    const char* unit;
    Unit expected;
  };
  // The kind alone does not decide: an interstitial from "spot-0" and a reward from an unknown
  // unit are both OTHER. The two rewarded units differ by name alone.
  const Case cases[] = {
      {AdvertKind::None, AdvertEventType::Initialised, "", Unit::SDK},
      {AdvertKind::Interstitial, AdvertEventType::Closed, "inter-unit", Unit::INTERSTITIAL},
      {AdvertKind::Interstitial, AdvertEventType::Closed, "spot-0", Unit::OTHER},
      {AdvertKind::Rewarded, AdvertEventType::Completed, "reward-unit", Unit::REWARDED},
      {AdvertKind::Rewarded, AdvertEventType::Completed, "video-zone", Unit::VIDEO_NETWORK},
      {AdvertKind::Rewarded, AdvertEventType::Completed, "elsewhere", Unit::OTHER},
      {AdvertKind::TextPopUp, AdvertEventType::Closed, "popup-spot", Unit::OTHER},
  };
  for (const Case& c : cases) {
    engine::AdvertEvent event;
    event.kind = c.kind;
    event.type = c.type;
    event.unit = c.unit;
    EXPECT_EQ(DeviceAdvertPort::Classify(event, services.advertSettings()), c.expected) << c.unit;
  }
}

TEST_F(DevicePortsTest, OfferwallPointsAreCreditedOnlyAfterTheServerConfirmsTheSpend) {
  Wake();
  prefs.SetInt(AdManager::PREF_OFFERWALL_POINT_IGNORE, 1);
  std::vector<int> credited;
  ads->GetRewardPoint([&](int p) { credited.push_back(p); });
  EXPECT_TRUE(offerwall->calls().back() == "Connect") << "nothing is asked before the connection";
  offerwall->Fire(engine::OfferwallEvent(OfferwallEventType::Connected));
  EXPECT_EQ(offerwall->calls().back(), "RequestContent OfferWall");
  offerwall->SetBalance(250);
  // The balance of 250 is answered first and credits nothing. Confirming the spend then empties
  // the balance, and both the callback and the production receive 250.
  ads->GetRewardPoint([&](int p) { credited.push_back(p); });
  ASSERT_TRUE(offerwall->RespondNext());  // the balance
  EXPECT_TRUE(credited.empty());
  ASSERT_TRUE(offerwall->RespondNext());  // the spend
  EXPECT_EQ(credited, std::vector<int>{250});
  EXPECT_EQ(productions, std::vector<int>{250});
  EXPECT_EQ(offerwall->balance(), 0);

  offerwall->SetBalance(40);
  ads->GetRewardPoint([&](int p) { credited.push_back(p); });
  ASSERT_TRUE(offerwall->RespondNext());
  // The balance of 40 was answered but its spend fails, so credited still holds just the earlier
  // 250.
  ASSERT_TRUE(offerwall->FailNext("server down"));
  EXPECT_EQ(credited, std::vector<int>{250});

  // Each dismissal prepares the next opening.
  offerwall->Fire(engine::OfferwallEvent(OfferwallEventType::ContentDismissed));
  EXPECT_EQ(offerwall->calls().back(), "RequestContent OfferWall");
}

TEST_F(DevicePortsTest, AFailedOfferwallConnectionIsTriedAgainLater) {
  Wake();
  offerwall->Fire(engine::OfferwallEvent(OfferwallEventType::ConnectFailed));
  // Stops half a second before the retry is due; the next step ends half a second after it.
  StepSeconds(AdManager::kOfferwallReconnectDelay - 0.5f);
  EXPECT_EQ(offerwall->calls(), std::vector<std::string>{"Connect"});
  StepSeconds(1.0f);
  EXPECT_EQ(offerwall->calls(), (std::vector<std::string>{"Connect", "Connect"}));
}

TEST_F(DevicePortsTest, AClosedTextPopUpIsPreparedAgain) {
  Wake();
  // Drops the loads recorded while waking, so the one counted below comes from the close.
  sdk->ClearCalls();
  Fire(AdvertKind::TextPopUp, AdvertEventType::Closed, "popup-spot");
  EXPECT_EQ(Calls("Load text pop-up popup-spot"), 1u);
}

}  // namespace
