/*
 * Checks the list of ranking rewards as opened from the online screen. Opening raises a dialog and
 * a block behind it; closing drops the block at once and the dialog a moment later, so tests wait
 * before asking whether it shows. The online help keeps it from opening.
 */
#include "online/ranking/OnlineRankingRewardListManager.h"

#include <gtest/gtest.h>

#include "engine/sprite/RichLabel.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

using List = OnlineRankingRewardListManager;

class OnlineRankingRewardListManagerTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    Enter();
    Settle();
  }
  List& RewardList() {
    return *Online().gameObject().FindChild("OnlineRankingRewardListManager")->GetComponent<List>();
  }
};

TEST_F(OnlineRankingRewardListManagerTest, ShowsTheWinsTitlesOnOnePageAndItsNextButtonClosesIt) {
  List& list = RewardList();
  list.ClickRankingRewardList();
  Seconds(0.3f);
  ASSERT_TRUE(list.IsShowDialog());
  EXPECT_TRUE(list.mBackBlock->activeSelf());
  EXPECT_EQ(list.pageTitle->text(), "勝利数 ランキング報酬");
  EXPECT_EQ(list.pageNo->text(), "");
  EXPECT_EQ(list.achieveName[0]->text(), "称号：         <color=#71FF33FF>キング</color>");
  EXPECT_EQ(list.achieveName[1]->text(), "称号：         <color=#F6FF00FF>エース</color>");
  EXPECT_EQ(list.achieveName[2]->text(), "称号：         <color=#F6FF00FF>新星</color>");
  SaveShot("online_rreward_list.png");
  Press("OnlineRankingRewardListManager/RewardListDialog/NextBtn");
  // Checked before any time passes: the block must go with the press, while the dialog itself is
  // still closing.
  EXPECT_FALSE(list.mBackBlock->activeSelf());
  Seconds(0.25f);
  EXPECT_FALSE(list.IsShowDialog());
}

TEST_F(OnlineRankingRewardListManagerTest, DoesNotOpenWhileTheOnlineHelpShows) {
  Online().helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_RANKING);
  RewardList().ClickRankingRewardList();
  Seconds(0.3f);
  EXPECT_FALSE(RewardList().IsShowDialog());
}

TEST_F(OnlineRankingRewardListManagerTest, ReopenedWhileClosingItStaysOpen) {
  List& list = RewardList();
  list.ClickRankingRewardList();
  Seconds(0.3f);
  list.CloseDialog();
  Seconds(0.1f);
  // This comes 0.1 seconds into the close. The longer wait that follows outlasts that close, so an
  // ending left over from it would be caught hiding the reopened dialog.
  list.ClickRankingRewardList();
  Seconds(0.4f);
  EXPECT_TRUE(list.IsShowDialog());
}

}  // namespace
}  // namespace online_testing
