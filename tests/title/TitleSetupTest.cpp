/*
 * Launches the whole program and checks that the functions it installed in TitleHooks answer with
 * the same data as the HouseAdManager instance. The single test first queries the name, URL and
 * icon hooks, then sends server settings and the native-advert switch through the hooks and reads
 * the effect back from the manager.
 */
#include "title/TitleSetup.h"

#include <gtest/gtest.h>

#include "app/ProgramFixture.h"
#include "services/ads/HouseAdManager.h"
#include "title/screen/TitleHooks.h"

namespace {

using HouseAdType = HouseAdManager::HouseAdType;

// The program as main() builds it: the title reaches the resident house-advert catalogue
// through the hooks the program installs, with no hand-made connection.
class TitleSetupTest : public program_testing::ProgramFixture {
 protected:
  void TearDown() override {
    ProgramFixture::TearDown();
    // The hooks are static and outlive the program, so they are cleared after the base teardown;
    // otherwise functions installed in this run would still be there for the next test.
    TitleHooks::Reset();
  }
};

TEST_F(TitleSetupTest, TheProgramsHooksReachTheResidentCatalogue) {
  Launch();
  HouseAdManager& house = *HouseAdManager::Instance();
  TitleHooks& hooks = TitleHooks::Get();
  const int own = static_cast<int>(HouseAdType::QUORVEL);
  ASSERT_TRUE(hooks.appName && hooks.appUrl && hooks.appIcon && hooks.isShowNative);
  EXPECT_FALSE(hooks.appName(own).empty());
  EXPECT_EQ(hooks.appName(own), house.GetNativeHouseAdData(own).appName);
  EXPECT_EQ(hooks.appUrl(own), house.GetAppUrl(HouseAdType::QUORVEL));
  EXPECT_EQ(hooks.appIcon(own), house.GetNativeHouseAdData(own).iconTex);
  // These are the two nearest rows outside the valid range 0 to kAppCount - 1.
  for (int outside : {-1, HouseAdManager::kAppCount}) {
    EXPECT_EQ(hooks.appName(outside), "") << "an unknown row is not the last drawn one: " << outside;
    EXPECT_EQ(hooks.appUrl(outside), "") << outside;
  }

  TitleServer::ServerData server;
  server.appNum = own;
  server.nativeNum = own;
  hooks.applyHouseAdSettings(server);
  EXPECT_EQ(house.showRecommendAppNo, own);

  hooks.updateRecommendApp(nullptr, nullptr);
  hooks.showRecommendNative(true);
  Step(10);
  EXPECT_EQ(hooks.isShowNative(), house.IsShowNative());
  hooks.showRecommendNative(false);
  Step(10);
  EXPECT_FALSE(hooks.isShowNative());
}

}  // namespace
