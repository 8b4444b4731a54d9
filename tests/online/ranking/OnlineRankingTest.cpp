/*
 * Drives the online ranking layer through its entries, tabs, week buttons and returns, and reads
 * back the active layer, the list on show and the stored flags. A test usually calls EnterRanking,
 * presses a button or calls the layer directly, then lets frames pass with Seconds or Settle
 * before it looks. An answered request puts a new list object in place of the old one, so a
 * pointer taken from List() is good only until the next answer. Tests that follow an old list hold
 * it in an engine::Ref, which reads empty once the object is destroyed.
 */
#include "online/ranking/OnlineRanking.h"

#include <gtest/gtest.h>

#include "online/OnlineHelpDialog.h"
#include "online/ranking/OnlineRankingDialog.h"
#include "tests/online/ranking/RankingFixture.h"

namespace online_testing {
namespace {

using OnlineRankingTest = RankingFixture;

// Where the screen was entered decides where both returns lead: the layer's (and the back key)
// and the list's own button, which also takes the list away.
TEST_F(OnlineRankingTest, EntryShowsThisWeeksWinsAndTheReturnsFollowTheEntry) {
  struct Case {
    int openRanking;
    bool listButton;
  };
  // The four runs share one program, so each has to end on the title before the next can enter
  // again. With openRanking 1 the return itself goes there; with 0 it stops in the lobby, and the
  // loop changes the scene by hand.
  for (Case c : {Case{1, false}, Case{1, true}, Case{0, false}, Case{0, true}}) {
    std::string label = std::to_string(c.openRanking) + (c.listButton ? " list" : " back key");
    EnterRanking(c.openRanking);
    ASSERT_EQ(ActiveLayers(), "R") << label;
    ASSERT_NE(List(), nullptr) << label;
    EXPECT_TRUE(Layer().thisWeekFlg) << label;
    EXPECT_EQ(Layer().rankingType, RANKING_KIND::WIN) << label;
    EXPECT_EQ(List()->titleText->TextureName(), "text_this_ranking") << label;
    EXPECT_TRUE(List()->winMessage->activeSelf()) << label;
    EXPECT_FALSE(List()->scoreMessage->activeSelf()) << label;
    if (c.listButton) {
      PressInList("Window/ReturnBtn");
      EXPECT_EQ(List(), nullptr) << label << ": the list is gone and the layer's handle reads empty";
    } else {
      BackKey();
    }
    if (c.openRanking) {
      EXPECT_TRUE(LeftForTitle()) << label;
    } else {
      Seconds(0.6f);
      EXPECT_EQ(ActiveLayers(), "M") << label;
      ChangeTo(Scene::TITLE);
    }
  }
}

TEST_F(OnlineRankingTest, TabsAndWeekButtonsAskForTheOtherKindOrWeekAfterTheInputLock) {
  EnterRanking(1);
  engine::Ref<OnlineDailyRanking> first(List());
  // Sets the lock to half a second by hand, so the two calls below fall inside it and the 0.6 s
  // wait runs past it.
  first->updateInterval = 0.5f;
  first->ClickTab(1);
  first->ClickYesterdayDaily();
  EXPECT_FALSE(Accessing()) << "nothing during the input lock";
  Seconds(0.6f);
  // The entry list shows the wins, which is tab 0, so this click asks for what is already there
  // and the same list object must remain.
  first->ClickTab(0);
  EXPECT_FALSE(Accessing()) << "the tab of the kind on show does nothing";
  EXPECT_EQ(List(), first.get());

  first->ClickTab(1);
  Settle();
  Seconds(0.2f);
  ASSERT_NE(List(), nullptr);
  EXPECT_FALSE(first) << "the old list is gone: a fresh list per answer";
  EXPECT_EQ(Layer().rankingType, RANKING_KIND::SCORE_RATE);
  EXPECT_TRUE(Layer().thisWeekFlg) << "a tab keeps the week";
  EXPECT_TRUE(List()->scoreMessage->activeSelf());
  EXPECT_EQ(List()->tabText[1]->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(List()->tabText[0]->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  // The week button on show is the one that leads to the other week: yesterdayBt while this week
  // is listed, todayBt after the change below.
  EXPECT_TRUE(List()->yesterdayBt->activeSelf());
  EXPECT_FALSE(List()->todayBt->activeSelf());

  List()->ClickYesterdayDaily();
  Settle();
  Seconds(0.2f);
  EXPECT_FALSE(Layer().thisWeekFlg);
  EXPECT_EQ(Layer().rankingType, RANKING_KIND::SCORE_RATE) << "the week buttons keep the kind";
  EXPECT_EQ(List()->titleText->TextureName(), "text_last_ranking");
  EXPECT_FALSE(List()->yesterdayBt->activeSelf());
  EXPECT_TRUE(List()->todayBt->activeSelf());
  // Three lists have been built by now, for the entry, the tab and the week; a count above 1 would
  // mean a closed one stayed under the parent.
  EXPECT_EQ(Layer().dailyParent->children().size(), 1u) << "every closed list is gone";
}

TEST_F(OnlineRankingTest, TheHelpOpensByItselfOnlyOnTheFirstAnswer) {
  // The fixture stores 1 here to keep the help shut, so 0 has to be written before entering. The
  // first answer opens the help and stores 1.
  SetPref(Scene_Online::DEFINE_FIRST_HELP_RANKING, 0);
  EnterRanking(1);
  EXPECT_TRUE(Online().helpDialog->showFlg);
  EXPECT_EQ(Pref(Scene_Online::DEFINE_FIRST_HELP_RANKING), 1);
  Online().helpDialog->showFlg = false;
  Show(Answer(9999, 0, Rows(3)));
  EXPECT_FALSE(Online().helpDialog->showFlg) << "later answers leave the help shut";
}

TEST_F(OnlineRankingTest, TheBackKeyDuringARequestDoesNothing) {
  // Enters by hand because EnterRanking settles the request, and this test has to act while it
  // still runs.
  SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
  SetPref(Scene_Online::DEFINE_OPEN_RANKING, 1);
  Enter();
  ASSERT_TRUE(StepUntil([this] { return Accessing() && Online().onlineRanking->IsActive(); }, 600));
  BackKey();
  EXPECT_TRUE(Accessing());
  // Leaves time for a scene change to begin, so the unchanged scene and the missing fade show that
  // the key was ignored and not merely slow.
  Seconds(0.6f);
  EXPECT_EQ(Manager().GetNowScene(), Scene::ONLINE_BATTLE);
  EXPECT_FALSE(Manager().GetFadeFlg());
  Settle();
  EXPECT_EQ(ActiveLayers(), "R");
  EXPECT_NE(List(), nullptr);
}

// A failed request after a list: the list closed for it and nothing replaces it; a second call
// of the same completion changes nothing, and the failure notice leads to the title.
TEST_F(OnlineRankingTest, AFailedRequestAfterAListLeavesNoList) {
  EnterRanking(1);
  ASSERT_TRUE(StepUntil([this] { return List()->CanHide(); }));
  Layer().CloseDailyRanking();
  // One latch goes to both calls, which makes them two runs of one completion. The second brings a
  // success with three rows and still builds no list; Show, by contrast, takes a fresh latch for
  // each answer.
  bool latch = false;
  ReturnData failed;
  failed.result = RESULT::FALSE;
  Layer().GetDairyRankingCallBack(failed, latch);
  Layer().GetDairyRankingCallBack(Answer(1, 3, Rows(3)), latch);
  Seconds(0.5f);
  EXPECT_EQ(List(), nullptr);
  EXPECT_FALSE(Layer().IsActiveDailyRanking());
  EXPECT_TRUE(FailureShown());
  Online().accessFailedDialog->ClickHide();
  EXPECT_TRUE(LeftForTitle());
}

// ranking → the list's return → lobby → ranking: the second visit reads the empty handle of
// the destroyed list and builds a fresh one (run under ASan).
TEST_F(OnlineRankingTest, BackToTheLobbyAndAgainNeverTouchesTheDestroyedList) {
  EnterRanking(0);
  Seconds(0.5f);
  PressInList("Window/ReturnBtn");
  Seconds(0.6f);
  EXPECT_EQ(ActiveLayers(), "M");
  EXPECT_EQ(List(), nullptr);
  Online().ToRanking(0);
  Settle();
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(Layer().dailyParent->children().size(), 1u);
  // Asks again with a list already on show: the answer must replace that list, so the parent still
  // has one child.
  Layer().ClickGetDairyRanking();
  Settle();
  EXPECT_EQ(Layer().dailyParent->children().size(), 1u);
}

TEST_F(OnlineRankingTest, TheLobbyPutsTheKindBackToWinsForTheNextVisit) {
  EnterRanking(0);
  Seconds(0.9f);
  List()->ClickTab(1);
  Settle();
  Seconds(0.9f);
  ASSERT_EQ(Layer().rankingType, RANKING_KIND::SCORE_RATE);
  PressInList("Window/ReturnBtn");
  Seconds(0.6f);
  ASSERT_EQ(ActiveLayers(), "M");
  // Read while still in the lobby: the kind is reset on leaving, before the next visit asks for
  // anything.
  EXPECT_EQ(Layer().rankingType, RANKING_KIND::WIN);
  Online().ToRanking(0);
  Settle();
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(List()->winMessage->activeSelf()) << "the list opens on the wins again";
}

// No request while the list on show cannot close (still opening, or its card up): the new list
// would be built over it and the old one, with its touch blocker, left behind.
TEST_F(OnlineRankingTest, NoRequestWhileTheListOnShowCannotClose) {
  EnterRanking(1);
  Show(Answer(2, 5, Rows(5)));
  engine::Ref<OnlineDailyRanking> shown(List());
  // Both blocking states are set by hand, one at a time, so each refusal has a single cause. Once
  // both are lifted the same call goes through and the held reference reads empty.
  shown->deleteOkFlg = false;
  Layer().ClickGetDairyRanking();
  EXPECT_FALSE(Accessing()) << "still opening";
  shown->deleteOkFlg = true;
  shown->user->showFlg = true;
  Layer().ClickGetDairyRanking();
  EXPECT_FALSE(Accessing()) << "its card is up";
  shown->user->showFlg = false;
  Seconds(0.1f);
  Layer().ClickGetDairyRanking();
  Settle();
  EXPECT_FALSE(shown);
  EXPECT_NE(List(), nullptr);
  EXPECT_EQ(Layer().dailyParent->children().size(), 1u);
}

// The list's return is refused, list kept, while a request runs, as the layer's is.
TEST_F(OnlineRankingTest, TheListsReturnDuringARequestKeepsTheList) {
  EnterRanking(1);
  Seconds(0.5f);
  engine::Ref<OnlineDailyRanking> shown(List());
  // A server time call with an empty callback keeps the client busy without touching the ranking,
  // so the refusal comes from the running request alone.
  Client().CallTime([](ReturnData) {});
  ASSERT_TRUE(Accessing());
  PressInList("Window/ReturnBtn");
  EXPECT_TRUE(shown) << "the list stays";
  Settle();
  EXPECT_EQ(Manager().GetNowScene(), Scene::ONLINE_BATTLE);
  EXPECT_EQ(ActiveLayers(), "R");
}

TEST_F(OnlineRankingTest, TheDormantDialogScalesInAndOut) {
  EnterRanking(1);
  auto* dialog = Online().gameObject().FindChild("OnlineRankingDialog")->GetComponent<OnlineRankingDialog>();
  ASSERT_NE(dialog, nullptr);
  // Opening takes two calls: after Show the window is still inactive, and ShowInvoke activates it
  // and scales it up to 1. ClickHide ends with the window inactive again, hence the wait before
  // the last check.
  dialog->Show(OnlineRankingDialog::DIALOG_TYPE::RANKING_OPEN);
  EXPECT_FALSE(dialog->dialog[0]->activeSelf()) << "Show opens nothing";
  dialog->ShowInvoke();
  Seconds(0.3f);
  EXPECT_TRUE(dialog->dialog[0]->activeSelf());
  EXPECT_FLOAT_EQ(dialog->dialog[0]->transform().localScale().x, 1.0f);
  dialog->ClickHide();
  Seconds(0.35f);
  EXPECT_FALSE(dialog->dialog[0]->activeSelf());
}

}  // namespace
}  // namespace online_testing
