/*
 * Opens the quit dialog through the advert manager, in a scene with the resident objects built,
 * and checks its house advert, its input lock and the quit request. Button clicks are called
 * directly on the dialog, while the back key goes through the fixture's input. Opened links land
 * in a recording opener.
 */
#include "services/ads/AppQuitDialog.h"

#include <gtest/gtest.h>

#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingUrlOpener.h"
#include "framework/dialogs/DMFixture.h"
#include "title/TitleSetup.h"
#include "services/ads/AdManager.h"
#include "services/ads/HouseAdManager.h"

namespace {

class AppQuitDialogTest : public framework_testing::DMFixture {
 protected:
  void SetUp() override {
    DMFixture::SetUp();
    // The process-wide test forms: the advert manager's SDK ports outlive this fixture's members.
    urls = &static_cast<engine::RecordingUrlOpener&>(engine::DeviceServices::Current().urlOpener());
    urls->Clear();
    TitleSetup::BuildResidents(Manager().gameObject(), *TitleSetup::LoadData());
    Step();
  }
  // Usable only once the residents exist, as it follows the manager's static instance.
  AppQuitDialog& Quit() { return *AdManager::instance->appQuitDialog; }

  engine::RecordingUrlOpener* urls = nullptr;
};

TEST_F(AppQuitDialogTest, OpensWithAHouseAdvertAndTakesOneChangeATenthOfASecond) {
  ASSERT_TRUE(AdManager::instance->ShowAppQuitDialog());
  ASSERT_TRUE(Quit().IsShow());
  EXPECT_TRUE(Quit().dialogAnchor->activeSelf());
  std::string url = Quit().ShowAdUrl();
  // The advert is drawn at random, so the link and the picture are both checked against the number
  // that was drawn.
  int drawn = HouseAdManager::Instance()->imNativeHouseAdNo;
  EXPECT_EQ(url, HouseAdManager::Instance()->GetNativeHouseAdData(drawn).GetUrl());
  EXPECT_EQ(Quit().adImage->TextureName(), HouseAdManager::Instance()->appDataList[static_cast<std::size_t>(drawn)].nativeAdTex);

  Quit().ClickCancelBtn();  // within 0.1 s of the opening: ignored
  EXPECT_TRUE(Quit().IsShow());
  AdManager::instance->ShowAppQuitDialog();  // open already: the first advert stays
  EXPECT_EQ(Quit().ShowAdUrl(), url);
  Quit().ClickAdBtn();
  EXPECT_EQ(urls->opened(), std::vector<std::string>{url});

  // Just past the 0.1 s lock, so the back key is accepted where the earlier cancel was not.
  StepSeconds(0.12f);
  PressBackKey();
  EXPECT_FALSE(Quit().IsShow());
  EXPECT_FALSE(Quit().dialogAnchor->activeSelf());
  StepSeconds(0.2f);
  PressBackKey();  // closed: nothing changes
  EXPECT_FALSE(Quit().IsShow());
}

TEST_F(AppQuitDialogTest, TheQuitButtonEndsTheApplication) {
  AdManager::instance->ShowAppQuitDialog();
  EXPECT_FALSE(engine_.quitRequested());
  Quit().ClickAppQuitBtn();
  EXPECT_TRUE(engine_.quitRequested());
}

}  // namespace
