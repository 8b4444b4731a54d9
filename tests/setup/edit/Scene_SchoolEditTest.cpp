/*
 * Checks how the school editor behaves on its own screen, before anything is saved. Each test
 * launches, enters the editor on one slot and taps elements by path, then reads the state from the
 * scene component. The cases cover loading the stored name, cancelling a player swap and the two
 * ways the school type pulldown changes state.
 */
#include "setup/edit/Scene_SchoolEdit.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"

#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

class Scene_SchoolEditTest : public setup_testing::SchoolEditFixture {
 protected:
  Scene_SchoolEdit& Editor() { return *CurrentScreen().GetComponent<Scene_SchoolEdit>(); }
};

std::string Plate(int i, const std::string& part) {
  return "Root/ScrollManager/PlateList/CharacterDataPlate" + std::to_string(i) + "/" + part;
}

TEST_F(Scene_SchoolEditTest, OpensOnTheStoredTeamWithItsNameSplitFromItsType) {
  Launch();
  // The name has to be stored before the editor opens, since it is split on entry: 春風学院 becomes
  // the input text 春風 and the type 学院.
  SchoolData::SetSchoolName(1, "春風学院");
  EnterEditor(1);
  EXPECT_EQ(Editor().SchoolNo(), 1);
  EXPECT_EQ(Find("Root/Header/SchoolName").GetComponent<InputFieldCustom>()->Text(), "春風");
  EXPECT_EQ(Editor().SchoolTypeText(), "学院");
  EXPECT_TRUE(GameSaveData::isEditSchoolData);
  EXPECT_EQ(engine::PreferenceStore::Current().GetString(Scene_SchoolEdit::PREF_TEMP_SCHOOL_NAME), "春風");
}

// The first tap on a plate marks the player and switches to POSITION_TYPE; a second tap on the
// same plate must return to NONE and hide the frame instead of swapping the player with itself.
TEST_F(Scene_SchoolEditTest, PickingThePlayerAgainCancelsTheSwap) {
  Launch();
  EnterEditor(0);
  std::string first = Editor().Plate(0)->GetCharacterData()->name;
  TapPath(Plate(0, "PositionTypeBack"));
  EXPECT_EQ(Editor().EditType(), Scene_SchoolEdit::EDIT_TYPE::POSITION_TYPE);
  EXPECT_TRUE(Editor().selectFrame->activeSelf());
  TapPath(Plate(0, "PositionTypeBack"));
  EXPECT_EQ(Editor().EditType(), Scene_SchoolEdit::EDIT_TYPE::NONE);
  EXPECT_FALSE(Editor().selectFrame->activeSelf());
  EXPECT_EQ(Editor().Plate(0)->GetCharacterData()->name, first);
}

TEST_F(Scene_SchoolEditTest, ThePulldownOpensOnItsButtonAndClosesOnATapElsewhere) {
  Launch();
  EnterEditor(0);
  TapPath("Root/Header/OpenPulldownBtn");
  Step(40);
  EXPECT_TRUE(Editor().IsShowPulldown());
  EXPECT_TRUE(Find("Root/Header/SchoolNamePulldown/Pulldown0").activeSelf());
  // This point lies away from the pulldown and its button, and the steps that follow give the
  // closing movement time to end before the entry is checked as inactive.
  Tap(program_testing::ScreenPoint(-300, -200));
  Step(40);
  EXPECT_FALSE(Editor().IsShowPulldown());
  EXPECT_FALSE(Find("Root/Header/SchoolNamePulldown/Pulldown0").activeSelf());
}

}  // namespace
