/*
 * Opens the help dialog by direct Show calls on the running online screen and taps through its
 * page sets. Frame-counted waits place each tap or Show inside or outside a 0.4 s lock that
 * follows both opening and closing. Results are read from the dialog's flag and from which page
 * objects are active.
 */
#include "online/OnlineHelpDialog.h"

#include <gtest/gtest.h>

#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

using HELP = OnlineHelpDialog::DIALOG_TYPE;

class OnlineHelpDialogTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // Unregistered entry routes to a layer without a login, so no login failure dialog opens over
    // the help.
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    Enter();
    Settle();
  }
  OnlineHelpDialog& Help() { return *Online().helpDialog; }
  // Gives -1 when no page is active; with several active it gives the highest index, so an overlap
  // would not show.
  int ShownPage(const std::vector<engine::Ref<engine::GameObject>>& pages) {
    int shown = -1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i]->activeSelf()) shown = static_cast<int>(i);
    }
    return shown;
  }
  void Tap(HELP type) { Press("OnlineHelpDialog/Dialog" + std::to_string(static_cast<int>(type))); }
};

TEST_F(OnlineHelpDialogTest, TapsTurnThePagesAfterTheLockAndTheLastClosesIt) {
  ASSERT_EQ(Help().profilePage.size(), 3u);
  Help().Show(HELP::HELP_PROFILE);
  Tap(HELP::HELP_PROFILE);
  EXPECT_EQ(ShownPage(Help().profilePage), 0) << "the first tap within 0.4 s is swallowed";
  Seconds(0.4f);
  Tap(HELP::HELP_PROFILE);
  Tap(HELP::HELP_PROFILE);
  EXPECT_EQ(ShownPage(Help().profilePage), 2) << "later taps turn pages without delay";
  Tap(HELP::HELP_PROFILE);
  EXPECT_FALSE(Help().showFlg);
  EXPECT_FALSE(Help().Frame->activeSelf());
  Seconds(0.35f);
  EXPECT_FALSE(Help().dialog[0]->activeSelf());
}

TEST_F(OnlineHelpDialogTest, AOnePageHelpClosesOnTheFirstAcceptedTap) {
  ASSERT_EQ(Help().rankingPage.size(), 1u);
  Help().Show(HELP::HELP_RANKING);
  Seconds(0.4f);
  Tap(HELP::HELP_RANKING);
  EXPECT_FALSE(Help().showFlg);
}

TEST_F(OnlineHelpDialogTest, ASecondShowWithinTheLockIsIgnored) {
  Help().Show(HELP::HELP_MAIN);
  Seconds(0.2f);
  Help().Show(HELP::HELP_RANKING);
  EXPECT_EQ(Help().dialogType, HELP::HELP_MAIN);
  // With the 12 frames above, these 18 make 0.5 s. The loop runs no frames, so it would never end
  // if the lock still swallowed calls.
  Seconds(0.3f);
  while (Help().showFlg) Help().ClickHide();
  Help().Show(HELP::HELP_RANKING);
  EXPECT_FALSE(Help().showFlg) << "nor within 0.4 s of closing";
  Seconds(0.4f);
  Help().Show(HELP::HELP_RANKING);
  EXPECT_TRUE(Help().showFlg);
  EXPECT_TRUE(Help().dialog[2]->activeSelf());
  EXPECT_EQ(ShownPage(Help().mainPage), -1) << "the other sets' pages are off";
}

// Escape reaches the lobby although the help is open, so the scene leaves for the title.
TEST_F(OnlineHelpDialogTest, TheBackKeyActsOnTheLayerBeneath) {
  Online().ToMain(0);
  Seconds(0.6f);
  Help().Show(HELP::HELP_MAIN);
  BackKey();
  EXPECT_TRUE(LeftForTitle());
}

}  // namespace
}  // namespace online_testing
