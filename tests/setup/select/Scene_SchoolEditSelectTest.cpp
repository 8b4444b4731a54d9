/*
 * Covers choosing a school slot for the modes that pass through this screen: which slots are
 * refused, what is stored, and where the screen leads next. Event modes and the editor move on
 * after a single choice, while SINGLE and MULTI go through a confirmation for each of two sides
 * before the area button is used. Choices are stored by index, with 0 and 1 for the sides and 2
 * for the team used by the event and editor modes. The tests set the stored values beforehand so
 * that an unwanted write shows.
 */
#include "setup/select/Scene_SchoolEditSelect.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"
#include "setup/details/SchoolDetailsDialog.h"

namespace setup_testing {
namespace {

using Data = SchoolData::DataType;

class Scene_SchoolEditSelectTest : public SetupFixture {
 protected:
  Scene_SchoolEditSelect& Screen() { return *CurrentScreen().GetComponent<Scene_SchoolEditSelect>(); }
  // Presses the select button inside the card; a tap on the card's SchoolName opens the details
  // dialog instead.
  void Choose(int slot) { TapPath("Content/LayoutAnchor/SchoolSelectBtn" + std::to_string(slot) + "/SelectBtn"); }
};

TEST_F(Scene_SchoolEditSelectTest, EventTeamsAreRefusedByTheOtherEventAndEveryModeMovesOnByItself) {
  Launch();
  // Slot 1 now belongs to the expedition and slot 2 to the tournament, while slot 3 stays free of
  // both.
  SchoolData::SetIsUseNationalExpedition(1, true);
  SchoolData::SetIsUseTournament(2, true);
  struct Case {
    Mode mode;
    int slot;
    bool refused;
    Scene next;
  };
  // NETWORK refuses slot 2 because the tournament uses it, and TOURNAMENT refuses slot 1 because
  // the expedition does; SCHOOL_EDIT takes either. A refused case names the current scene as its
  // next one.
  const Case cases[] = {
      {Mode::NETWORK, 2, true, Scene::SCHOOL_EDIT_SELECT},    {Mode::TOURNAMENT, 1, true, Scene::SCHOOL_EDIT_SELECT},
      {Mode::NETWORK, 1, false, Scene::ONLINE_BATTLE},        {Mode::TOURNAMENT, 2, false, Scene::TOURNAMENT},
      {Mode::SCHOOL_EDIT, 1, false, Scene::SCHOOL_EDIT},      {Mode::SCHOOL_EDIT, 2, false, Scene::SCHOOL_EDIT},
      {Mode::RANDOM_MATCH, 3, false, Scene::AREA_SELECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " slot " + std::to_string(c.slot));
    // The school comes first and the index second. Starting from 0 keeps cases apart: NETWORK with
    // slot 2 must still read 0 afterwards, and NETWORK with slot 1 must read 1.
    SchoolData::SetSelectSchoolNo(0, 2);
    Enter(c.mode, Scene::SCHOOL_EDIT_SELECT);
    Choose(c.slot);
    EXPECT_EQ(DialogShows(Scene_SchoolEditSelect::EVENT_REFUSAL_TEXT), c.refused);
    if (c.refused) CloseDialog();
    EXPECT_TRUE(WaitFor(c.next));
    EXPECT_EQ(SchoolData::GetSelectSchoolNo(2), c.refused ? 0 : c.slot);
    ChangeTo(Scene::TITLE);
  }
}

TEST_F(Scene_SchoolEditSelectTest, TheGeneratedSlotIsOnlyForMatchesAndIsNeverStoredAsTheEditedTeam) {
  Launch();
  // A value to recognise later: index 2 has to hold 3 through the refusals and through the
  // two-sided choice at the end.
  SchoolData::SetSelectSchoolNo(3, 2);
  // Hidden outside the matches, and refused even when asked for.
  for (Mode mode : {Mode::SCHOOL_EDIT, Mode::TOURNAMENT, Mode::NETWORK}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Enter(mode, Scene::SCHOOL_EDIT_SELECT);
    EXPECT_FALSE(Find("Content/LayoutAnchor/LeaveBtn").activeSelf());
    // Called directly because the hidden button cannot be tapped. The frames stepped afterwards
    // give a wrongly started scene change time to appear.
    Screen().ClickSelectBtn(Scene_SchoolEditSelect::LEAVE_SCHOOL_NO);
    Step(30);
    EXPECT_EQ(Manager().GetNowScene(), Scene::SCHOOL_EDIT_SELECT);
    EXPECT_FALSE(Manager().GetFadeFlg());
    EXPECT_EQ(Pref("PREF_SELECT_SCHOOL_NO_2"), 3);
    ChangeTo(Scene::TITLE);
  }

  Enter(Mode::MULTI, Scene::SCHOOL_EDIT_SELECT);
  // Side 0 takes the generated slot and confirms, then side 1 takes slot 0 and confirms. The area
  // button stores them as 4 and 0.
  TapPath("Content/LayoutAnchor/LeaveBtn");
  TapPath("Content/DecisionBtn");
  Choose(0);
  TapPath("Content/DecisionBtn");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));
  EXPECT_EQ(Pref("PREF_SELECT_SCHOOL_NO_0"), 4);
  EXPECT_EQ(Pref("PREF_SELECT_SCHOOL_NO_1"), 0);
  EXPECT_EQ(Pref("PREF_SELECT_SCHOOL_NO_2"), 3);  // the team edited before stays
}

TEST_F(Scene_SchoolEditSelectTest, BothSidesMayMarkOneCardAndTapsAfterBothConfirmedChangeNothing) {
  Launch();
  Enter(Mode::MULTI, Scene::SCHOOL_EDIT_SELECT);
  TapPath("Content/DecisionBtn");  // nothing picked yet: no confirmation
  EXPECT_FALSE(Screen().IsDecisionPlayer(0));
  // Side 0 picks card 2 and confirms, which passes the turn to side 1 for the same card.
  Choose(2);
  TapPath("Content/DecisionBtn");
  Choose(2);
  TapPath("Content/DecisionBtn");
  ASSERT_TRUE(Screen().IsAllPlayerDecision());
  engine::GameObject& card = Find("Content/LayoutAnchor/SchoolSelectBtn2");
  EXPECT_EQ(Screen().playerMark[0]->gameObject().parent(), &card);
  EXPECT_EQ(Screen().playerMark[1]->gameObject().parent(), &card);
  // With both sides confirmed, a tap on card 3 must reach neither of them, so both still hold 2.
  Choose(3);
  EXPECT_EQ(Screen().GetSelectSchoolNo(0), 2);
  EXPECT_EQ(Screen().GetSelectSchoolNo(1), 2);

  TapPath("Content/PlayerBtnAnchor/PlayerBtn0");  // side 0 chooses again
  EXPECT_FALSE(Screen().IsDecisionPlayer(0));
  EXPECT_EQ(Screen().NowPlayerNo(), 0);
  EXPECT_TRUE(Find("Content/DecisionBtn").activeSelf());
}

TEST_F(Scene_SchoolEditSelectTest, ReturnFollowsTheModeAndTheTournamentGivesUpOnlyAnEntryNotYetMade) {
  Launch();
  Enter(Mode::SINGLE, Scene::SCHOOL_EDIT_SELECT);
  // One card choice and two confirmations are enough here: the second side is confirmed without a
  // choice of its own.
  Choose(1);
  TapPath("Content/DecisionBtn");
  TapPath("Content/DecisionBtn");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  // Returning from the area selection drops the confirmation of side 0 and gives it the turn
  // again.
  EXPECT_FALSE(Screen().IsDecisionPlayer(0));
  EXPECT_EQ(Screen().NowPlayerNo(), 0);
  TapPath("Content/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));

  GameSaveData::SetNowTournamentType(GameSaveData::TournamentType::REGIONAL_COMPE);
  // With the flag set, leaving keeps REGIONAL_COMPE. The second half repeats the same path with
  // only the flag cleared, so the fall to PREFECTURAL_COMPE comes from the flag alone.
  GameSaveData::SetTournamentPt(true);
  Enter(Mode::TOURNAMENT, Scene::SCHOOL_EDIT_SELECT);
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::EVENT_SELECT));
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), GameSaveData::TournamentType::REGIONAL_COMPE);

  GameSaveData::SetTournamentPt(false);
  Enter(Mode::TOURNAMENT, Scene::SCHOOL_EDIT_SELECT);
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::EVENT_SELECT));
  EXPECT_EQ(GameSaveData::GetNowTournamentType(), GameSaveData::TournamentType::PREFECTURAL_COMPE);
}

TEST_F(Scene_SchoolEditSelectTest, TheCardOpensItsTeamOnTheDetailsCardAboveTheScreen) {
  Launch();
  Enter(Mode::SINGLE, Scene::SCHOOL_EDIT_SELECT);
  TapPath("Content/LayoutAnchor/SchoolSelectBtn1/SchoolName");
  auto dialog = SchoolDetailsDialog::Instance();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->schoolName->text(), SchoolData::GetSchoolName(1));
  // The screen is inactive while the dialog is open, so the back key closes the dialog and does
  // not leave the screen.
  EXPECT_FALSE(Screen().IsActive());
  Step(40);
  Shot("school_details_dialog");
  BackKey();
  Step(40);
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_TRUE(Screen().IsActive());
}

}  // namespace
}  // namespace setup_testing
