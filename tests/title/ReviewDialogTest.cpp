/*
 * Checks when a request brings up the review prompt, the friend panel or nothing, and what each
 * outcome leaves in the preferences. Requests go through ReviewDialog::Show, and the tests read
 * the result from the dialog manager, the house advert manager and two saved counters. A test
 * reaches a later turn by setting a counter first, instead of making all the earlier requests.
 */
#include "title/ReviewDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/Define.h"
#include "framework/dialogs/DMFixture.h"
#include "title/TitleSetup.h"
#include "services/ads/HouseAdManager.h"

namespace {

class ReviewDialogTest : public framework_testing::DMFixture {
 protected:
  void SetUp() override {
    DMFixture::SetUp();
    engine::TweenSystem::Of(engine_);
    // The process-wide test forms: the advert manager's SDK ports outlive this fixture's members.
    urls = &static_cast<engine::RecordingUrlOpener&>(engine::DeviceServices::Current().urlOpener());
    // The opener is shared by the whole process, so links recorded by earlier tests must go before
    // a test compares the full list.
    urls->Clear();
    TitleSetup::BuildResidents(Manager().gameObject(), *TitleSetup::LoadData());
    ReviewDialog::Reset();
    Step();
  }
  void TearDown() override {
    ReviewDialog::Reset();
    DMFixture::TearDown();
  }
  HouseAdManager& House() { return *HouseAdManager::Instance(); }
  // One request and what it opened: R the review prompt, F the friend panel, - nothing; then
  // whatever opened is closed again, the prompt by the back key ("あとで").
  char Request() {
    ReviewDialog::Show();
    Step();
    char opened = Dialog().IsOpen() ? 'R' : House().IsShowNative() ? 'F' : '-';
    if (opened == 'R') {
      PressBackKey();
      // The prompt must have finished closing before the next request, because a request made
      // while a dialog is open does not advance the review counter.
      StepSeconds(0.6f);
    }
    if (opened == 'F') House().ShowRecommendNative(false);
    return opened;
  }
  int ReviewCount() { return prefs.GetInt(ReviewDialog::CountKey()); }
  int FriendCount() { return prefs.GetInt("SAVE_REVIEW_COUNT0"); }

  engine::MemoryPreferenceStore prefs;
  // Declared after the store, so it is destroyed first and the scope never outlasts the store it
  // was given.
  engine::PreferenceStore::Scoped scopedPrefs{prefs};
  engine::RecordingUrlOpener* urls = nullptr;
};

TEST_F(ReviewDialogTest, FriendPromptTakesItsTurnsAndTheReviewComesAtTwoFourEight) {
  std::string seen;
  for (int request = 1; request <= 10; ++request) seen += Request();
  // The friend panel takes requests 3 and 10, and those two do not advance the review counter.
  // Requests 2, 5 and 9 therefore bring it to 2, 4 and 8, where the prompt appears, and ten
  // requests leave it at 8.
  EXPECT_EQ(seen, "-RF-R---RF");
  EXPECT_EQ(ReviewCount(), 8);
  EXPECT_EQ(FriendCount(), 10);
  EXPECT_FALSE(ReviewDialog::IsOpen());
  EXPECT_EQ(prefs.GetInt(ReviewDialog::FlagKey()), 0) << "あとで sets nothing";
}

TEST_F(ReviewDialogTest, ThePromptReadsAsWrittenAndItsStoreButtonEndsIt) {
  // With one request already counted, the next is the second and brings the prompt. The friend
  // counter only reaches 1, so its panel stays out of the way.
  prefs.SetInt(ReviewDialog::CountKey(), 1);
  ReviewDialog::Show();
  Step();
  ASSERT_TRUE(Dialog().IsOpen());
  EXPECT_TRUE(ReviewDialog::IsOpen());
  EXPECT_EQ(Dialog().GetDialogText()->text(),
            "<color=#FFFF00FF>Quorvelを\nプレイしていただき\nありがとうございます！</color>\n\n"
            "アプリを楽しいと思って\nいただけましたら、\n評価をお願いします！");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"今すぐ評価", "あとで"}));
  StepSeconds(0.6f);
  Dialog().ClickButton(0);
  StepSeconds(0.6f);
  EXPECT_EQ(urls->opened(), std::vector<std::string>{Define::URL_ANDROID_STORE()});
  EXPECT_EQ(prefs.GetInt(ReviewDialog::FlagKey()), 1);
  EXPECT_FALSE(ReviewDialog::IsOpen());

  // Done: later requests still feed the friend prompt, never the review.
  for (int request = 0; request < 6; ++request) Request();
  // The review counter stays at the 2 reached by the first request, while the friend counter takes
  // that one and the six that follow.
  EXPECT_EQ(ReviewCount(), 2);
  EXPECT_EQ(FriendCount(), 7);
}

TEST_F(ReviewDialogTest, ARequestWhileAMessageIsOpenCountsOnlyForTheFriendPrompt) {
  Dialog().OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "確認"});
  Step();
  ReviewDialog::Show();
  EXPECT_EQ(FriendCount(), 1);
  EXPECT_EQ(ReviewCount(), 0);
}

TEST_F(ReviewDialogTest, IsOpenWhileTheFriendPanelShowsInstead) {
  // Two earlier requests make the next one the third, the friend panel's first turn.
  prefs.SetInt("SAVE_REVIEW_COUNT0", 2);
  ReviewDialog::Show();
  EXPECT_FALSE(Dialog().IsOpen());
  // IsOpen covers both outcomes: it holds here with no dialog open, and ends as soon as the panel
  // is hidden.
  EXPECT_TRUE(ReviewDialog::IsOpen());
  House().ShowRecommendNative(false);
  EXPECT_FALSE(ReviewDialog::IsOpen());
}

}  // namespace
