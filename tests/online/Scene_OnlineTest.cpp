#include "online/Scene_Online.h"

#include <gtest/gtest.h>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "engine/sprite/RichLabel.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

class Scene_OnlineTest : public OnlineFixture {
 protected:
  void Register(int changeWeekSignUp = 1, int changeWeekFlg = 0) {
    SetPref(Scene_Online::DEFINE_SIGN_UP, 1);
    SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, changeWeekSignUp);
    SetPref(Scene_Online::PREF_CHANGE_WEEK_FLG, changeWeekFlg);
  }
  bool LoginFailureShown() { return Online().accessFailedDialog && Online().accessFailedDialog->IsOpen(); }
  // Enters as a player who never registered: the shell routes at once, with no login.
  void EnterUnregistered() {
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, 0);
    Enter();
    Settle();
  }
  static ReturnData Reply(RESULT result) {
    ReturnData data;
    data.result = result;
    return data;
  }
};

// Each start case by its keys: the layer reached, or "login" when a login was asked for, by the
// shell or by the lobby it routed to (it ends FALSE on this store: no school is signed up, so
// its failure dialog opens instead).
TEST_F(Scene_OnlineTest, StartRoutesByTheRegistrationKeys) {
  struct Case {
    int signUp, changeWeekSignUp, changeWeekFlg, openRanking;
    const char* reached;
  };
  for (const Case& c : {Case{0, 1, 0, 1, "R"}, Case{0, 1, 0, 0, "P"}, Case{1, 0, 0, 1, "R"}, Case{1, 0, 0, 0, "login"},
                        Case{1, 0, 1, 0, "login"}, Case{1, 1, 0, 0, "login"}}) {
    std::string label = std::to_string(c.signUp) + std::to_string(c.changeWeekSignUp) +
                        std::to_string(c.changeWeekFlg) + std::to_string(c.openRanking);
    SetPref(Scene_Online::DEFINE_SIGN_UP, c.signUp);
    SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, c.changeWeekSignUp);
    SetPref(Scene_Online::PREF_CHANGE_WEEK_FLG, c.changeWeekFlg);
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, c.openRanking);
    Enter();
    Settle();
    bool login = Client().GetNetworkKind() == CloudNetwork::NETWORK_KIND::LOGIN;
    EXPECT_EQ(login ? std::string("login") : ActiveLayers(), c.reached) << label;
    EXPECT_EQ(login, LoginFailureShown()) << label;
    if (!login) {
      EXPECT_EQ(Online().StateTypeBefore, Online().StateType) << label;
    }
    EXPECT_EQ(GameSaveData::GetSelectMainGameMode(), GameSaveData::MainGameMode::NETWORK) << label;
    EXPECT_TRUE(OnlineUserData::CheckOpenAchieve(234)) << "the start titles open at entry";
    ChangeTo(Scene::TITLE);
  }
}

// Back from team editing the shell logs in to refresh the profile; back from the item or
// uniform screen only when that screen was opened from here.
TEST_F(Scene_OnlineTest, ReturnsFromTeamEditingLogInFirst) {
  struct Case {
    Scene before, previous;
    bool login;
  };
  for (const Case& c : {Case{Scene::TITLE, Scene::SCHOOL_EDIT_SELECT, true},
                        Case{Scene::ONLINE_BATTLE, Scene::ITEM_SELECT, true},
                        Case{Scene::ONLINE_BATTLE, Scene::UNIFORM_SELECT, true},
                        Case{Scene::TITLE, Scene::ITEM_SELECT, false}}) {
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    if (c.before == Scene::ONLINE_BATTLE) {
      Enter();
      Settle();
    }
    ChangeTo(c.previous);
    Register();
    Enter();
    Settle();
    // The shell's own login fails before any layer shows; the lobby logs in once shown.
    EXPECT_EQ(Client().GetNetworkKind(), CloudNetwork::NETWORK_KIND::LOGIN) << static_cast<int>(c.previous);
    EXPECT_EQ(ActiveLayers(), c.login ? "" : "M") << static_cast<int>(c.previous);
    ChangeTo(Scene::TITLE);
  }
}

TEST_F(Scene_OnlineTest, LoginsMoveOnOnlyAfterSuccessAndOnlyTheRefreshCopiesTheRecords) {
  EnterUnregistered();
  // The registration layer fills the name and the form's values itself when it opens; the
  // totals show what the logins copied.
  Online().myData->totalWin = 1;
  Client().Own().myData.totalWin = 7;
  Client().Own().myWeeklyData.weeklyWin = 4;
  Online().StateType = STATE::NONE;
  Online().LoginToProfileCallBack(Reply(RESULT::SUCCESS));
  Seconds(0.6f);
  EXPECT_EQ(ActiveLayers(), "P");
  EXPECT_EQ(Online().myData->totalWin, 1) << "the missing-week login copies nothing";
  Online().LoginRefreshCallBack(Reply(RESULT::SUCCESS));
  EXPECT_EQ(Online().myData->totalWin, 7);
  EXPECT_EQ(Online().myData->weeklyWin, 4);
}

TEST_F(Scene_OnlineTest, ALoginEndingOutdatedOrStoppedShowsTheServerDialogAndOtherResultsFailOnce) {
  EnterUnregistered();
  Online().ToMain(0);
  Seconds(0.6f);
  Online().LoginRefreshCallBack(Reply(RESULT::OLD_VERSION));
  Seconds(0.6f);
  EXPECT_TRUE(Online().serverDialog->IsShow());
  EXPECT_EQ(Online().serverDialog->dialogType, OnlineServerDialog::DIALOG_TYPE::SERVER_VERSION);
  EXPECT_EQ(Online().StateType, STATE::MAIN) << "no routing on a stale record";
  Online().LoginToProfileCallBack(Reply(RESULT::NOT_FOUND));
  EXPECT_TRUE(LoginFailureShown());
  Online().accessFailedDialog->Hide();
  Seconds(0.5f);
  Online().LoginToProfileCallBack(Reply(RESULT::FALSE));
  Online().LoginToProfileCallBack(Reply(RESULT::SUCCESS));
  Seconds(0.5f);
  EXPECT_FALSE(LoginFailureShown()) << "a completion that has failed ignores every later call";
  EXPECT_EQ(Online().StateType, STATE::MAIN);
}

TEST_F(Scene_OnlineTest, BackKeyFollowsTheLayerAndTheLobbysState) {
  EnterUnregistered();
  Online().ToMain(0);
  Seconds(0.6f);
  Online().battleDialog->ShowFrame();
  BackKey();
  EXPECT_FALSE(Online().battleDialog->IsShowDialog());
  Online().onlineMain->stateType = OnlineMain::STATE_TYPE::APPEAR_RIVAL;
  BackKey();
  Seconds(0.6f);
  EXPECT_EQ(ActiveLayers(), "M") << "a rival being presented keeps the lobby";
  Online().onlineMain->stateType = OnlineMain::STATE_TYPE::NONE;
  Online().ToSelect(0);
  Seconds(0.6f);
  BackKey();
  Seconds(0.6f);
  EXPECT_EQ(ActiveLayers(), "P") << "the racket layer returns to the registration layer";
  Online().ToRanking(0);
  Seconds(0.6f);
  Online().ToMain(0);
  Online().onlineRanking->Show();
  // The ranking asks for its list on showing; leaving waits for the answer.
  Settle();
  Online().ToTitle();
  // The fade's pause stops game time before the 0.5 s hide ends: what shows is which layers
  // began to hide.
  EXPECT_TRUE(Online().onlineMain->IsInvoking("HideInvoke"));
  EXPECT_TRUE(Online().onlineProfile->IsInvoking("HideInvoke"));
  EXPECT_TRUE(Online().onlineSelect->IsInvoking("HideInvoke"));
  EXPECT_FALSE(Online().onlineRanking->IsInvoking("HideInvoke")) << "leaving leaves the ranking layer up";
  EXPECT_TRUE(LeftForTitle());
}

TEST_F(Scene_OnlineTest, LeavingWaitsPointFourSecondsAndIsRefusedDuringAFade) {
  EnterUnregistered();
  Online().ToMain(0);
  Seconds(0.6f);
  BackKey();
  Seconds(0.3f);
  EXPECT_FALSE(Manager().GetFadeFlg());
  Seconds(0.15f);
  EXPECT_TRUE(Manager().GetFadeFlg());
  EXPECT_EQ(Manager().GetNextScene(), Scene::TITLE);
  Online().ToTitle();
  EXPECT_FALSE(Online().IsInvoking("InvkeToTitle")) << "refused while the fade runs";
  EXPECT_TRUE(LeftForTitle());
}

TEST_F(Scene_OnlineTest, HelpFollowsTheLayerShown) {
  EnterUnregistered();
  struct Case {
    STATE layer;
    OnlineHelpDialog::DIALOG_TYPE help;
    bool formDisabled;
  };
  using HELP = OnlineHelpDialog::DIALOG_TYPE;
  for (const Case& c : {Case{STATE::PROFILE, HELP::HELP_PROFILE, true}, Case{STATE::SELECT, HELP::HELP_PROFILE, false},
                        Case{STATE::MAIN, HELP::HELP_MAIN, false}, Case{STATE::RANKING, HELP::HELP_RANKING, false}}) {
    Online().onlineProfile->Interactable(true);
    Online().StateType = c.layer;
    Press("HelpBtn");
    OnlineHelpDialog& help = *Online().helpDialog;
    EXPECT_TRUE(help.showFlg);
    EXPECT_EQ(help.dialogType, c.help);
    EXPECT_EQ(Online().onlineProfile->IsInteractable(), !c.formDisabled);
    Seconds(0.5f);
    while (help.showFlg) help.ClickHide();
    EXPECT_TRUE(Online().onlineProfile->IsInteractable()) << "closing any help enables the form";
    Seconds(0.5f);
  }
  Online().StateType = STATE::NONE;
  Press("HelpBtn");
  EXPECT_FALSE(Online().helpDialog->showFlg);
}

// The server record as the operator leaves it decides how the clock step ends, and the step's
// end decides the dialog; a failed step (the client's forced-failure switch) shows the failure
// dialog that leads to the title. Nothing routes until the player answers.
TEST_F(Scene_OnlineTest, TheClockStepsEndOpensItsDialog) {
  using SERVER = OnlineServerDialog::DIALOG_TYPE;
  struct Case {
    int version, status;
    bool fail;
    int dialog;  // a server dialog type, or -1 for the failure dialog
  };
  for (const Case& c : {Case{26, 0, false, static_cast<int>(SERVER::SERVER_VERSION)},
                        Case{25, 1, false, static_cast<int>(SERVER::SERVER_MESSAGE)},
                        Case{25, 2, false, static_cast<int>(SERVER::SERVER_ERROR)}, Case{25, 0, true, -1}}) {
    SeedServer(c.version, c.status, "お知らせ本文");
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    Client().SetDebugError(c.fail);
    Enter();
    Settle();
    Client().SetDebugError(false);
    EXPECT_EQ(Online().serverDialog->IsShow(), c.dialog >= 0) << c.dialog;
    EXPECT_EQ(LoginFailureShown(), c.dialog < 0) << c.dialog;
    if (c.dialog >= 0) {
      EXPECT_EQ(static_cast<int>(Online().serverDialog->dialogType), c.dialog);
    }
    if (c.dialog == static_cast<int>(SERVER::SERVER_MESSAGE)) {
      EXPECT_EQ(Online().serverDialog->message->text(), "お知らせ本文");
    }
    EXPECT_EQ(ActiveLayers(), "") << c.dialog;
    EXPECT_EQ(Online().StateType, STATE::NONE);
    ChangeTo(Scene::TITLE);
  }
}

}  // namespace
}  // namespace online_testing
