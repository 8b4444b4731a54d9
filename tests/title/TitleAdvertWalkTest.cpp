#include <gtest/gtest.h>

#include "app/ProgramFixture.h"
#include "framework/dialogs/DM.h"
#include "title/ReviewDialog.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppQuitDialog.h"
#include "services/ads/HouseAdManager.h"
#include "services/ads/NativeAdManager.h"

namespace {

using program_testing::Scene;
using program_testing::ScreenPoint;

// The program as main() builds it, walked through the advert panels and prompts of the title
// subsystem, with a screenshot of each.
class TitleAdvertWalkTest : public program_testing::ProgramFixture {
 protected:
  void TearDown() override {
    ReviewDialog::Reset();
    ProgramFixture::TearDown();
  }
  void Shot(const std::string& name) { ASSERT_TRUE(program->SaveScreenshot((dir / name).string())); }
  void TapObject(const engine::GameObject& object) {
    engine::Vector3 at = object.transform().position();
    Tap(ScreenPoint(at.x, at.y));
  }
  void PressBack() {
    program->input().PressKey(engine::KeyCode::Escape);
    Step();
    program->input().ReleaseKey(engine::KeyCode::Escape);
    Step();
  }
  NativeAdManager& LoadingPanel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
};

TEST_F(TitleAdvertWalkTest, LoadingPanelHouseAdvertReviewAndQuitDialog) {
  Launch();
  ASSERT_TRUE(AdManager::instance && HouseAdManager::Instance());
  ChangeTo(Scene::AREA_SELECT);

  // The last step before a match, as the court screen's decision takes it.
  int starts = 0;
  AdManager::instance->ShowNativeAd(0, true);
  AdManager::instance->NativeLoadStart([this, &starts] {
    ++starts;
    Manager().HideLoadingText();
    Manager().NextScene(Scene::MAIN_GAME);
  });
  Step(150);
  EXPECT_GT(LoadingPanel().GaugeFill(), 0.05f);
  EXPECT_LT(LoadingPanel().GaugeFill(), 0.95f);
  Shot("loading-panel-mid.png");
  ASSERT_TRUE(StepUntil([this] { return LoadingPanel().IsLoadEnd(); }, 7 * 60));
  Step(20);
  Shot("loading-panel-ready.png");
  PressBack();
  EXPECT_TRUE(LoadingPanel().IsShow()) << "the back key does nothing on the panel";
  TapObject(LoadingPanel().startButton->gameObject());
  ASSERT_TRUE(StepUntil([this] { return Manager().GetNowScene() == Scene::MAIN_GAME && !Manager().GetFadeFlg(); }));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(LoadingPanel().IsShow());

  // The house native advert, as the title's start advert shows it.
  HouseAdManager& house = *HouseAdManager::Instance();
  house.UpdateRecommendApp(nullptr, nullptr);
  house.ShowRecommendNative(true);
  Step(10);
  Shot("house-native-advert.png");
  TapObject(*house.adObj->gameObject().FindChild("CloseButton"));
  Step(5);
  EXPECT_FALSE(house.IsShowNative());

  // The review prompt at its first turn.
  engine::PreferenceStore::Current().SetInt(ReviewDialog::CountKey(), 1);
  ReviewDialog::Show();
  Step(45);
  ASSERT_TRUE(DM::Instance()->IsOpen());
  Shot("review-dialog.png");
  PressBack();
  Step(40);
  EXPECT_FALSE(ReviewDialog::IsOpen());

  // The exit dialog, which nothing in the game opens.
  ASSERT_TRUE(AdManager::instance->ShowAppQuitDialog());
  Step(10);
  Shot("quit-dialog.png");
  TapObject(*AdManager::instance->appQuitDialog->gameObject().FindChild("DialogAnchor/CancelButton"));
  Step(5);
  EXPECT_FALSE(AdManager::instance->appQuitDialog->IsShow());
}

}  // namespace
