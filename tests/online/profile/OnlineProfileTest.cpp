/*
 * Runs the profile layer through registering, updating during a week and registering again after a
 * week change, and checks which values it shows, which fields it locks and what it sends. Tests
 * open the layer with EnterUnregistered or Reopen, edit through Form(), and send with ClickEntry
 * or Entry. Replies come from the client after Settle, or are handed straight to a callback.
 * Several copies of the profile are in play: the working one in My(), the temporary preference
 * keys and the client's Own() record. Seeding has to come before the opening that reads it.
 */
#include "online/profile/OnlineProfile.h"

#include <gtest/gtest.h>

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/save/GameSaveData.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/lobby/OnlineMain.h"
#include "tests/online/ProfileFixture.h"

namespace online_testing {
namespace {

using User = OnlineProfileUser;
using STATE = Scene_Online::STATE_TYPE;

class OnlineProfileTest : public ProfileFixture {
 protected:
  // These values differ from those of SeedRegistered in each field both set, so a shown value
  // tells which source the layer read.
  void SeedTemporary(int address, int year, int tactics) {
    SetPref(User::PREF_TEMP_ADRESS, address);
    SetPref(User::PREF_TEMP_FOUNDATION_DAY, year);
    SetPref(User::PREF_TEMP_TACTICS, tactics);
    SetPref(User::PREF_TEMP_ACHIEVE_1, 5);
  }
  // The working profile as the last login left it.
  void SeedRegistered() {
    My().address = 12;
    My().foundationDay = 1950;
    My().tactics = 1;
    My().achieve1 = 2;
  }
  // The dialog may not exist yet, so the pointer is tested before it is asked whether it is open.
  bool FailureShown() { return Online().accessFailedDialog && Online().accessFailedDialog->IsOpen(); }
  void Flag(int school, bool on) { SchoolData::SetIsUseNationalExpedition(school, on, DataType::OWN, true); }
};

TEST_F(OnlineProfileTest, AFirstVisitWithNoFlaggedTeamShowsSchoolZeroAndTheTemporaryValues) {
  SeedTemporary(20, 1987, 2);
  EnterUnregistered();
  EXPECT_EQ(ActiveLayers(), "P");
  EXPECT_EQ(Profile().selectSchoolNo, 0);
  EXPECT_TRUE(Profile().firstSignUpFlg);
  EXPECT_TRUE(Profile().editOkFlg);
  EXPECT_EQ(My().name, SchoolData::GetSchoolName(0));
  // Prefecture 20 of the list, counted from 0, is 岐阜, so the form shows the seeded number as a
  // name.
  EXPECT_EQ(Shown(Form().textAddress), "岐阜");
  EXPECT_EQ(Form().textfoundationDay->text(), "1987");
  EXPECT_EQ(Form().achieve1, 5);
  EXPECT_TRUE(Profile().address->interactable());
}

TEST_F(OnlineProfileTest, AFirstVisitOpensTheTitlesEarnedSoFarWithoutDoingTheLobbysCheck) {
  GameSaveData::SetTournamentVictoryNum(1, GameSaveData::TournamentType::PREFECTURAL_COMPE);
  EnterUnregistered();
  EXPECT_TRUE(OnlineUserData::CheckOpenAchieveType(OnlineUserData::ACHIEVE_TYPE::TOURNAMENT_PREFECTURES_CHAMPION));
  // The flag stays false so that the lobby still makes its own check later, although the title is
  // already open.
  EXPECT_FALSE(Online().onlineMain->checkAchieveFlg);
}

TEST_F(OnlineProfileTest, AbsentTemporaryKeysDrawTheirDefaultsInRange) {
  EnterUnregistered();
  // The defaults are drawn at random, so only their bounds can be checked: 0 to 46 for the
  // prefecture and 1900 to 2000 for the year.
  EXPECT_GE(My().address, 0);
  EXPECT_LE(My().address, 46);
  EXPECT_GE(My().foundationDay, 1900);
  EXPECT_LE(My().foundationDay, 2000);
  EXPECT_EQ(My().achieve1, 1);
  EXPECT_EQ(My().achieve2, 0);
  // The -1 would come back if the key were still absent, so equality shows the draw was stored and
  // the next opening will show the same prefecture.
  EXPECT_EQ(Pref(User::PREF_TEMP_ADRESS, -1), My().address) << "the setters wrote the drawn values";
}

// The registration cases, each by what the layer shows when it opens.
TEST_F(OnlineProfileTest, RegistrationCases) {
  EnterUnregistered();
  struct Case {
    const char* name;
    int signUp, changeWeek;
    STATE before;
    bool temporary, lockOpen;
  };
  for (const Case& c : {Case{"first sign-up", 0, 1, STATE::NONE, true, true},
                        Case{"registered, from the lobby", 1, 1, STATE::MAIN, false, false},
                        Case{"week changed", 1, 0, STATE::MAIN, true, true}}) {
    // Every opening writes what it shows into the temporary keys: seed them for each case.
    SeedTemporary(20, 1987, 2);
    // Both sources are filled afresh for each case, the working profile too, since the opening
    // before may have replaced it with the temporary values.
    SeedRegistered();
    Reopen(c.signUp, c.changeWeek, c.before);
    EXPECT_EQ(My().address, c.temporary ? 20 : 12) << c.name;
    EXPECT_EQ(My().foundationDay, c.temporary ? 1987 : 1950) << c.name;
    EXPECT_EQ(Profile().editOkFlg, c.lockOpen) << c.name;
    EXPECT_EQ(Profile().address->interactable(), c.lockOpen) << c.name;
    EXPECT_EQ(Profile().schoolFounding->interactable(), c.lockOpen) << c.name;
    EXPECT_EQ(Profile().changeButtonFrame->activeSelf(), !c.lockOpen) << c.name;
    // Tactics stay editable in all three cases; the lock covers the prefecture and the year.
    EXPECT_TRUE(Profile().tactics->interactable()) << c.name;
  }
}

TEST_F(OnlineProfileTest, AReturnFromTheTeamChoiceShowsThatTeamWithTheTemporaryValuesEvenWhenSignedUp) {
  EnterUnregistered();
  // The choice is stored before the scene change, because the layer reads it when it is entered
  // again.
  SchoolData::SetSelectSchoolNo(2, 2, true);
  ChangeTo(Scene::SCHOOL_EDIT_SELECT);
  Enter();
  Settle();
  EXPECT_EQ(Profile().selectSchoolNo, 2);
  SeedTemporary(30, 1970, 3);
  SeedRegistered();
  // Signed up and in the same week would normally mean the registered values and a closed lock.
  // The previous state PROFILE is what brings back the temporary ones here, 30 instead of 12.
  Reopen(1, 1, STATE::PROFILE);
  EXPECT_EQ(Profile().selectSchoolNo, 2);
  EXPECT_EQ(My().address, 30) << "back from the school screens the temporary values come back";
  EXPECT_EQ(My().name, SchoolData::GetSchoolName(2));
}

TEST_F(OnlineProfileTest, ReRegistrationUnflagsTheOldTeamAtOnce) {
  EnterUnregistered();
  Flag(1, true);
  // A changed week removes the old team's flag during the opening, before anything is sent.
  // Leaving by the return button does not restore it, so the loop finds none of the four schools
  // flagged.
  Reopen(1, 0, STATE::MAIN);
  EXPECT_EQ(Profile().selectSchoolNo, 1);
  EXPECT_FALSE(SchoolData::IsUseNationalExpedition(1, DataType::OWN));
  Press("OnlineProfile/Frame/ButtonFrame/ReturnBtn");
  EXPECT_TRUE(LeftForTitle()) << "a week-changed player goes back to the title";
  for (int n = 0; n < 4; ++n) EXPECT_FALSE(SchoolData::IsUseNationalExpedition(n, DataType::OWN));
}

TEST_F(OnlineProfileTest, DuringTheWeekThePrefectureAndYearAreGreyAndAnUpdateGoesAtOnce) {
  EnterUnregistered();
  Reopen(1, 1, STATE::MAIN);
  auto* addressText = Profile().address->gameObject().FindChild("AddressText")->GetComponent<engine::TextRenderer>();
  // The colours are compared as numbers because the lock greys the text and the team button by
  // different amounts.
  EXPECT_FLOAT_EQ(addressText->color().r, 0.5f);
  EXPECT_FLOAT_EQ(Profile().teamSelect->Color().r, 0.588f);
  Form().SetTactics(3);
  Profile().ClickEntry();
  EXPECT_FALSE(Dialog().IsShow()) << "no confirmation during the week";
  EXPECT_EQ(Client().GetNetworkKind(), CloudNetwork::NETWORK_KIND::UPDATE_USER_DATA);
  // No Settle runs after the click, so the request is still pending and the block against further
  // touches must be up.
  EXPECT_TRUE(Profile().touchBlock->activeSelf());
}

TEST_F(OnlineProfileTest, ReturnAfterATacticsOnlyChangeDropsIt) {
  EnterUnregistered();
  // The client's record holds 2, and the return button takes the tactics from there. The unsaved 3
  // survives only in the temporary key.
  Client().Own().myData.tactics = 2;
  Reopen(1, 1, STATE::MAIN);
  Form().SetTactics(3);
  My().tactics = 3;
  Press("OnlineProfile/Frame/ButtonFrame/ReturnBtn");
  EXPECT_EQ(My().tactics, 2);
  EXPECT_EQ(Pref(User::PREF_TEMP_TACTICS), 3) << "the temporary value keeps it";
  // The layers change over time after the press, so the lobby is looked for a second later.
  Seconds(1.0f);
  EXPECT_EQ(ActiveLayers(), "M");
}

TEST_F(OnlineProfileTest, AFirstSignUpAsksFirstAndSendsTheFormsTwelveValues) {
  EnterUnregistered();
  Form().SetAddrress(3);
  Form().textfoundationDay->SetText("1987");
  // The typed year is picked up by the form on a frame, so one has to pass before the entry.
  Step();
  Form().SetAchieveLink(7);
  Profile().ClickEntry();
  Seconds(0.2f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_EDIT_FIRST_CHECK));
  EXPECT_FALSE(Profile().tactics->interactable());
  // The arguments are read after the question is confirmed. Five of them are compared below: name,
  // prefecture, year, link and team data.
  Press("OnlineEditableDialog/Page5/OkBtn");
  const ArgData::SignUp& sent = Client().Args().signUp;
  EXPECT_EQ(sent.schoolName, SchoolData::GetSchoolName(0));
  EXPECT_EQ(sent.address, 3);
  EXPECT_EQ(sent.foundationDay, 1987);
  EXPECT_EQ(sent.achieveLink, 7);
  EXPECT_EQ(sent.teamData, SchoolData::ConvertServerHumanDatas(0, DataType::NETWORK_PROFILE));
  EXPECT_EQ(Client().GetNetworkKind(), CloudNetwork::NETWORK_KIND::SIGN_UP);
}

TEST_F(OnlineProfileTest, AFailedNameCheckIsRefusedBeforeAnythingIsSent) {
  EnterUnregistered();
  Form().textName->SetText("");
  // The check is run by hand after the text is set, so that its result stands when the entry is
  // clicked.
  Form().NameCheck();
  Profile().ClickEntry();
  Seconds(0.2f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_TEXT));
  EXPECT_NE(Client().GetNetworkKind(), CloudNetwork::NETWORK_KIND::SIGN_UP);
}

// Each request fails once on the client (its forced-failure switch) and then succeeds.
TEST_F(OnlineProfileTest, SignUpFailsThenSucceeds) {
  EnterUnregistered();
  Client().SetDebugError(true);
  // Entry is called directly, which skips the question that ClickEntry puts first.
  Profile().Entry();
  Settle();
  EXPECT_TRUE(FailureShown());
  // After a failure the layer stays, touch is released and no team is flagged, so the player can
  // try again from the same form.
  EXPECT_EQ(ActiveLayers(), "P") << "the layer stays with the form's values";
  EXPECT_FALSE(Profile().touchBlock->activeSelf());
  EXPECT_FALSE(SchoolData::IsUseNationalExpedition(0, DataType::OWN));
  bool latch = false;
  // The prefecture is changed between the failure and the success to show that the callback copies
  // the profile as it stands then, here 9, into school 0's network data. The fresh latch lets this
  // reply through.
  My().address = 9;
  Profile().SignUpCallBack(Reply(RESULT::SUCCESS), latch);
  Seconds(1.0f);
  EXPECT_EQ(ActiveLayers(), "M");
  EXPECT_TRUE(SchoolData::IsUseNationalExpedition(0, DataType::OWN));
  EXPECT_EQ(SchoolData::GetPrefectures(0, DataType::NETWORK_PROFILE), 9);
}

TEST_F(OnlineProfileTest, AFailedUpdateLeavesTheRegisteredCopyAsItWas) {
  EnterUnregistered();
  Client().Own().myData.tactics = 1;
  Client().Own().myData.achieve1 = 4;
  Reopen(1, 1, STATE::MAIN);
  Form().SetTactics(3);
  Client().SetDebugError(true);
  Profile().ClickEntry();
  // The client's own record takes the form's values when the request starts, not when it succeeds.
  // A failure therefore has to put the old ones back, which the checks after Settle confirm with 1
  // and 4.
  EXPECT_EQ(Client().Own().myData.tactics, 3) << "the request carries the form's value";
  Settle();
  EXPECT_TRUE(FailureShown());
  EXPECT_EQ(Client().Own().myData.tactics, 1);
  EXPECT_EQ(Client().Own().myData.achieve1, 4);
  // The flag is set as if the lobby had already checked titles. Prefecture titles begin at row 92,
  // so prefecture 10 has title 102. It must be closed beforehand, or its opening would prove
  // nothing.
  Profile().onlineMain->checkAchieveFlg = true;
  My().address = 10;
  ASSERT_FALSE(OnlineUserData::CheckOpenAchieve(92 + 10));
  bool latch = false;
  Profile().UpdateCallBack(Reply(RESULT::SUCCESS), latch, false);
  EXPECT_TRUE(OnlineUserData::CheckOpenAchieve(92 + 10)) << "a success has the lobby check titles again";
}

TEST_F(OnlineProfileTest, ReRegistrationFailsThenSucceedsAndTakesTheNewRecord) {
  EnterUnregistered();
  Reopen(1, 0, STATE::MAIN);
  Client().SetDebugError(true);
  Profile().Entry();
  EXPECT_EQ(Client().GetNetworkKind(), CloudNetwork::NETWORK_KIND::NEW_USER_DATA);
  Settle();
  EXPECT_TRUE(FailureShown());
  // The reply is played by hand, so the test itself fills the new record and sets the week's key
  // before calling the callback. My() must then show the 12 wins.
  Client().Own().myData.totalWin = 12;
  Client().Own().myWeeklyData.weeklyWin = 0;
  SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1);
  bool latch = false;
  Profile().ChangeWeekCallBack(Reply(RESULT::SUCCESS), latch);
  EXPECT_FALSE(Profile().editOkFlg) << "the lock closes for the rest of the week";
  EXPECT_EQ(My().totalWin, 12);
  EXPECT_TRUE(SchoolData::IsUseNationalExpedition(Profile().selectSchoolNo, DataType::OWN));
}

// On the program's embedded store the requests run for real: a first registration, then an
// update during the week.
TEST_F(OnlineProfileTest, ASignUpAndAnUpdateSucceedOnTheEmbeddedStore) {
  EnterUnregistered();
  // 12 is chosen here and asked for again after the update, so the second request is shown to keep
  // the prefecture while it changes the tactics.
  Form().SetAddrress(12);
  Profile().Entry();
  Settle();
  EXPECT_FALSE(FailureShown());
  EXPECT_EQ(ActiveLayers(), "M");
  EXPECT_EQ(Pref(Scene_Online::DEFINE_SIGN_UP), 1);
  EXPECT_TRUE(SchoolData::IsUseNationalExpedition(0, DataType::OWN));
  EXPECT_EQ(Client().Own().myData.address, 12);
  Reopen(1, 1, STATE::MAIN);
  Form().SetTactics(3);
  Profile().ClickEntry();
  Settle();
  EXPECT_FALSE(FailureShown());
  EXPECT_EQ(ActiveLayers(), "M");
  EXPECT_EQ(Client().Own().myData.tactics, 3);
  EXPECT_EQ(Client().Own().myData.address, 12);
}

TEST_F(OnlineProfileTest, ASecondCompletionAfterAFailureChangesNothing) {
  EnterUnregistered();
  bool latch = false;
  // The latch belongs to the caller and is passed by reference. The first completion, here a
  // failure, sets it, and a later one finding it set returns without flagging a team or leaving
  // the layer.
  Profile().SignUpCallBack(Reply(RESULT::FALSE), latch);
  EXPECT_TRUE(latch);
  Settle();
  Profile().SignUpCallBack(Reply(RESULT::SUCCESS), latch);
  Seconds(1.0f);
  EXPECT_EQ(ActiveLayers(), "P");
  EXPECT_FALSE(SchoolData::IsUseNationalExpedition(0, DataType::OWN));
}

TEST_F(OnlineProfileTest, TheEditLockButtonNamesTheWeeksLastDay) {
  EnterUnregistered();
  // The week's start has to be in place before the layer opens. The last day is the start plus
  // six, so 28 May gives 3 June.
  Client().Week().weeklyStartDate = engine::DateTime(2024, 5, 28);
  Reopen(1, 1, STATE::MAIN);
  Profile().ChangeBt();
  Seconds(0.2f);
  EXPECT_TRUE(DialogShows(DIALOG::EDITABLE_EDIT_NO));
  EXPECT_EQ(Dialog().no_text->text(), "<color=#FFFF00FF>6月3日</color>に全国遠征が終了します。");
}

}  // namespace
}  // namespace online_testing
