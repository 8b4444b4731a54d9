#include <gtest/gtest.h>

#include "engine/device/AdvertPlaceholderView.h"
#include "framework/core/CAC.h"
#include "online/ranking/OnlineRankingRewardListManager.h"
#include "framework/dialogs/Scene_Help.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "support/ButtonPress.h"
#include "tests/online/ranking/RankingFixture.h"
#include "title/bonus/LoginBonus.h"

namespace online_testing {
namespace {

// The ranking from the title's ranking button and from the lobby, both kinds and both weeks,
// the reward list, a row's card and its school details, with a picture of every step.
class OnlineRankingWalkTest : public RankingFixture {
 protected:
  // A later start of the day: the login bonus belongs to the first.
  void SetUp() override {
    RankingFixture::SetUp();
    Seconds(4.5f);
    auto bonuses = Manager().GetSceneObject(Scene::TITLE)->GetComponentsInChildren<LoginBonus>(true);
    ASSERT_FALSE(bonuses.empty());
    bonuses.front()->ClickCloseGetPointDialog();
    Seconds(0.5f);
    bonuses.front()->CloseListDialog();
    Seconds(0.5f);
    program.reset();
    Launch();
    SetPref(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
    engine::PreferenceStore::Current().SetInt(Scene_Help::FirstHelpKey(Scene_Help::HelpType::PLAY_DESC), 1);
  }
  bool Arrive(Scene scene) {
    return StepUntil([&] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }, 900);
  }
  bool FromTitleRankingButton() {
    if (!Arrive(Scene::TITLE)) return false;
    Seconds(2.0f);
    engine::GameObject* button = Manager().GetSceneObject(Scene::TITLE)->FindChild("RankingBtn");
    if (!testing_support::ClickButton(button)) return false;
    return Arrive(Scene::ONLINE_BATTLE);
  }
  // What a week of the shared server would answer: a few schools, the own one fourth.
  ReturnData Week(int myRank) {
    auto rows = Rows(40, 3);
    const char* names[] = {"春谷第一高校", "青空学園", "七星学院", "机上館", "北浜工業"};
    for (int i = 0; i < 5; ++i) (*rows)[i].schoolData.schoolName = names[i];
    return Answer(myRank, Layer().rankingType == RANKING_KIND::WIN ? 397 : 79.25, rows);
  }
  // The title's full-screen advert may still stand over the screen: it is closed as a player
  // would, by its close button, before the picture.
  void Shot(const std::string& name) {
    auto* view = program->engine().FindObjectOfType<engine::AdvertPlaceholderView>();
    if (view && view->IsBlocking()) {
      engine::Rect close = view->closeArea();
      engine::Vector2 tap{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
      program->input().FingerDown(0, tap);
      Step();
      program->input().FingerUp(0, tap);
      ASSERT_TRUE(StepUntil([view] { return !view->IsBlocking(); }));
      Seconds(0.3f);
    }
    SaveShot(name);
  }
  void Replace(int myRank) {
    Show(Week(myRank));
    Seconds(0.5f);
  }
};

TEST_F(OnlineRankingWalkTest, BothEntriesKindsWeeksCardAndDetails) {
  ASSERT_TRUE(FromTitleRankingButton());
  Settle();
  ASSERT_EQ(ActiveLayers(), "R");
  ASSERT_NE(List(), nullptr);
  Shot("online_ranking_01_title_empty.png");
  Replace(4);
  Shot("online_ranking_02_this_week_win.png");

  List()->ClickTab(1);
  Settle();
  EXPECT_EQ(Layer().rankingType, RANKING_KIND::SCORE_RATE);
  Replace(-4);
  Shot("online_ranking_03_this_week_score.png");
  List()->ClickYesterdayDaily();
  Settle();
  EXPECT_FALSE(Layer().thisWeekFlg);
  Replace(4);
  Shot("online_ranking_04_last_week_score.png");
  List()->ClickTab(0);
  Settle();
  Replace(9999);
  Shot("online_ranking_05_last_week_win.png");

  PressInList("Window/RewardBtn");
  Seconds(0.5f);
  ASSERT_TRUE(List()->IsShowRankingRewardList());
  Shot("online_ranking_06_reward_list.png");
  Layer().onlineRankingRewardListManager->CloseDialog();
  Seconds(0.5f);

  RowAt(1)->Click();
  Seconds(0.8f);
  ASSERT_TRUE(List()->user->showFlg);
  Shot("online_ranking_07_card.png");
  PressInList("OnlineRankingUser/Dialog/DetailBtn");
  Seconds(1.0f);
  ASSERT_TRUE(CAC::SDD() && CAC::SDD()->IsOpen());
  Shot("online_ranking_08_details.png");
  CAC::SDD()->ClickCloseBtn();
  Seconds(1.0f);
  PressInList("OnlineRankingUser/Dialog/CloseBtn");
  Seconds(0.6f);
  EXPECT_FALSE(List()->user->showFlg);
  PressInList("Window/ReturnBtn");
  ASSERT_TRUE(LeftForTitle());

  SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
  SetPref(Scene_Online::DEFINE_OPEN_RANKING, 0);
  Enter();
  Settle();
  Online().ToMain(0);
  Seconds(0.6f);
  Online().ToRanking(0);
  Settle();
  Replace(1);
  Shot("online_ranking_09_from_lobby.png");
  PressInList("Window/ReturnBtn");
  Seconds(0.8f);
  EXPECT_EQ(ActiveLayers(), "M");
  Shot("online_ranking_10_back_in_lobby.png");
}

}  // namespace
}  // namespace online_testing
