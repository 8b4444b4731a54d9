/*
 * Covers what the school editor and its sub-screens refuse: bad or duplicate text, edits locked by
 * an event, entries not owned, and status points beyond the budget. A typical test records the
 * current value, makes the forbidden input, expects one particular message and then compares the
 * value again. Messages have to be closed before the next input. Accepted edits are mixed in to
 * show where the limit of each rule lies.
 */
#include <string>

#include "data/school/SchoolData.h"
#include "setup/common/SetupDialog.h"
#include "setup/edit/Scene_SchoolEdit.h"
#include "setup/item/Scene_ItemSelect.h"
#include "setup/status/Scene_TeamStatus.h"
#include "setup/uniform/Scene_UniformSelect.h"
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

std::string Plate(int i, const std::string& part) {
  return "Root/ScrollManager/PlateList/CharacterDataPlate" + std::to_string(i) + "/" + part;
}
std::string Cell(const std::string& button, int i) {
  return "Root/ScrollManager/BtnCreateAnchor/" + button + std::to_string(i) + "/Frame";
}

class SchoolEditRefusalTest : public setup_testing::SchoolEditFixture {
 protected:
  // Works only while the editor is the current screen, so tests call it again after coming back
  // from a sub-screen instead of keeping the reference.
  Scene_SchoolEdit& Editor() { return *CurrentScreen().GetComponent<Scene_SchoolEdit>(); }
  std::string FieldText(const std::string& path) { return Find(path).GetComponent<InputFieldCustom>()->Text(); }
};

// Each refused entry shows its message, keeps the record and the field as they were before
// typing, and reopens the keyboard once the message is closed.
TEST_F(SchoolEditRefusalTest, RefusedEntriesKeepTheOldValueAndReopenTheKeyboard) {
  Launch();
  EnterEditor(0);
  struct Case {
    const char* what;
    std::string field;
    std::string typed;
    const char* message;
  };
  // Player 1's number is read from the loaded team, so typing it for player 0 is a clash whatever
  // the stored numbers are.
  const int otherNumber = Editor().Plate(1)->GetCharacterData()->uniformNumber;
  // Names count as blank with half-width and full-width spaces alike. Text containing an emoji is
  // refused as a whole, not accepted with the emoji removed. For shirt numbers, "1a" and a blank
  // share one message.
  const Case cases[] = {
      {"a shirt number another player wears", Plate(0, "CharacterUniformNumber"), std::to_string(otherNumber),
       CharacterDataPlate::kUsedNumberText},
      {"a shirt number that is not a number", Plate(0, "CharacterUniformNumber"), "1a", CharacterDataPlate::kBlankNumberText},
      {"a blank shirt number", Plate(0, "CharacterUniformNumber"), " ", CharacterDataPlate::kBlankNumberText},
      {"an emoji in a player name", Plate(2, "CharacterName"), "太郎😀", CharacterDataPlate::kUnusableText},
      {"a player name of blanks", Plate(2, "CharacterName"), " 　", CharacterDataPlate::kBlankNameText},
      {"an emoji in the school name", "Root/Header/SchoolName", "星😀", CharacterDataPlate::kUnusableText},
      {"a school name of blanks", "Root/Header/SchoolName", "　", CharacterDataPlate::kBlankNameText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string before = FieldText(c.field);
    // Copied by value: comparing through the pointer after typing would compare the record with
    // itself.
    const SchoolTeamStore::CharacterData record = *Editor().Plate(0)->GetCharacterData();
    Type(c.field, c.typed);
    EXPECT_TRUE(DialogShows(c.message)) << DM::Instance()->GetDialogText()->text();
    EXPECT_EQ(FieldText(c.field), before);
    EXPECT_TRUE(Editor().Plate(0)->GetCharacterData()->EqualsValue(record));
    CloseDialog();
    auto keyboard = engine::TouchScreenKeyboard::Visible();
    ASSERT_TRUE(keyboard) << "the keyboard opens again";
    // The reopened keyboard is cancelled so that the next case starts with none visible and its
    // own typing opens a new one.
    keyboard->Cancel();
    Step(3);
  }
}

// Uniqueness is judged against the numbers the players wear in the editor at that moment, not
// against the stored team. The test follows one number being released and another moving with its
// player.
TEST_F(SchoolEditRefusalTest, ShirtNumbersStayUniqueAcrossChangesAndSwaps) {
  Launch();
  EnterEditor(0);
  int three = Editor().Plate(2)->GetCharacterData()->uniformNumber;
  Type(Plate(2, "CharacterUniformNumber"), std::to_string(three));
  EXPECT_FALSE(DialogOpen()) << "a player's own number again is accepted";
  Type(Plate(2, "CharacterUniformNumber"), "77");
  EXPECT_EQ(Editor().Plate(2)->GetCharacterData()->uniformNumber, 77);
  // Player 2 wore this number until the change to 77, so player 3 may take it without anything
  // having been saved.
  Type(Plate(3, "CharacterUniformNumber"), std::to_string(three));
  EXPECT_FALSE(DialogOpen()) << "the old number is free at once";

  EXPECT_EQ(Editor().Plate(3)->GetCharacterData()->uniformNumber, three);
  // Two taps on different plates swap the players, so 77 now sits on plate 3. The steps let the
  // swap finish before player 0 tries the same number.
  TapPath(Plate(2, "PositionTypeBack"));
  TapPath(Plate(3, "PositionTypeBack"));
  Step(70);
  Type(Plate(0, "CharacterUniformNumber"), "77");
  EXPECT_TRUE(DialogShows(CharacterDataPlate::kUsedNumberText)) << "77 still counts after the swap";
}

// Name, gender and player names are locked while the team takes part in an event; a tap says so
// and changes nothing. Uniforms, shirt numbers and the order stay editable, and saving rewrites
// the tournament's copies.
TEST_F(SchoolEditRefusalTest, TheEventLockRefusesNamesAndGenderAndSavingRewritesTheTournamentCopies) {
  Launch();
  SchoolData::SetIsUseTournament(1, true);
  // Names slot 5 as the place of the tournament copy; the check after saving reads that slot back.
  engine::PreferenceStore::Current().SetInt(Scene_SchoolEdit::PREF_TOURNAMENT_PT_NO, 5);
  EnterEditor(1);
  std::string name = Editor().FullName();
  auto gender = Editor().GenderType();
  struct Case {
    const char* tap;
    const char* message;
  };
  const Case cases[] = {{"Root/Header/SchoolName", Scene_SchoolEdit::kLockedNameText},
                        {"Root/Header/OpenPulldownBtn", Scene_SchoolEdit::kLockedNameText},
                        {"Root/Header/GenderBtn", Scene_SchoolEdit::kLockedGenderText},
                        {"Root/ScrollManager/PlateList/CharacterDataPlate0/CharacterName", Scene_SchoolEdit::kLockedPlayerText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    TapPath(c.tap);
    EXPECT_TRUE(DialogShows(c.message));
    // The lock acts on the tap itself: the message appears and no keyboard opens, so there is
    // nothing typed to undo.
    EXPECT_FALSE(engine::TouchScreenKeyboard::Visible());
    CloseDialog();
  }
  EXPECT_EQ(Editor().FullName(), name);
  EXPECT_EQ(Editor().GenderType(), gender);

  // A change that the lock permits, made so that copies rewritten by the save can be told from
  // older ones.
  Type(Plate(0, "CharacterUniformNumber"), "55");
  TapPath("Root/Header/DecisionBtn");
  CloseDialog();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  // The save has to reach two copies: TOURNAMENT_OWN at slot 0 and TOURNAMENT at the slot set
  // above. Both must carry the new number and the unchanged name.
  for (auto [slot, type] : {std::pair{0, SchoolTeamStore::DataType::TOURNAMENT_OWN},
                            std::pair{5, SchoolTeamStore::DataType::TOURNAMENT}}) {
    EXPECT_EQ(SchoolData::GetCharacterUniformNumber(slot, 0, type), 55);
    EXPECT_EQ(SchoolData::GetSchoolName(slot, SchoolTeamStore::SchoolNameType::NORMAL, type), name);
  }
}

TEST_F(SchoolEditRefusalTest, ItemsAndUniformsNotOwnedAreRefusedAtTheDecision) {
  Launch();
  EnterEditor(0);
  TapPath(Plate(0, "ItemBtn"));
  ASSERT_TRUE(WaitFor(Scene::ITEM_SELECT));
  Step(5);
  auto& items = *CurrentScreen().GetComponent<Scene_ItemSelect>();
  // The number is copied before the first tap, because previewing item 3 overwrites the buffer.
  int entry = items.ItemNoBuf();
  TapPath(Cell("ItemSelectBtn", 3));
  EXPECT_EQ(GameSaveData::schoolEditSelectItemNo, 3) << "a locked item is previewed and lands in the buffer";
  TapPath(Cell("ItemSelectBtn", 3));
  EXPECT_TRUE(DialogShows(setup_dialog::kGachaUnlock)) << "a second tap tells how it is obtained";
  DM::Instance()->ClickButton(1);
  Step(40);
  TapPath("Root/DecisionBtn");
  EXPECT_TRUE(DialogShows(Scene_ItemSelect::kLockedText));
  CloseDialog();
  // The item screen is left by the back key and the uniform screen below by its return button;
  // both must drop the previewed entry and keep the editor's value.
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().Plate(0)->GetCharacterData()->itemNo, entry);

  int entryUniform = Editor().UniformNo();
  TapPath("Root/Header/UniformBtn");
  ASSERT_TRUE(WaitFor(Scene::UNIFORM_SELECT));
  Step(5);
  TapPath(Cell("UniformSelectBtn", 4));
  TapPath("Root/DecisionBtn");
  EXPECT_TRUE(DialogShows(Scene_UniformSelect::kLockedText));
  CloseDialog();
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().UniformNo(), entryUniform);
}

// The four values and the free points add up to 12 throughout. An arrow moves a gauge by one and a
// segment sets it directly, but a raise that costs more than the free points is refused whole, not
// filled as far as it goes.
TEST_F(SchoolEditRefusalTest, StatusRaisesStopAtTheBudgetAndAtTen) {
  Launch();
  EnterEditor(0);
  TapPath("Root/Header/TeamStatusBtn");
  ASSERT_TRUE(WaitFor(Scene::TEAM_STATUS));
  Step(5);
  auto& status = *CurrentScreen().GetComponent<Scene_TeamStatus>();
  ASSERT_EQ(status.TeamStatusPoint(), 0) << "12 points over 3, 3, 3, 3";
  TapPath("Root/Gauge0/RightArrow");
  EXPECT_EQ(status.TeamStatusParam()[0], 3) << "no free point";
  TapPath("Root/Gauge3/Scale10");
  EXPECT_EQ(status.TeamStatusParam()[3], 3) << "seven points short";
  // Three gauges drop from 3 to 1 and free 2 points each, 6 in all. Raising the last gauge from 3
  // to 10 costs 7, so it still fails.
  for (int g = 0; g < 3; ++g) TapPath("Root/Gauge" + std::to_string(g) + "/Scale1");
  EXPECT_EQ(status.TeamStatusPoint(), 6) << "lower segments free the difference";
  TapPath("Root/Gauge3/Scale10");
  EXPECT_EQ(status.TeamStatusParam()[3], 3) << "a segment seven above with six free points";
  // Lowering gauge 0 from 1 to 0 frees the seventh point. The raise then succeeds and leaves 0, 1,
  // 1, 10, which is again 12 with none free.
  TapPath("Root/Gauge0/LeftArrow");
  TapPath("Root/Gauge3/Scale10");
  EXPECT_EQ(status.TeamStatusParam()[3], 10) << "with seven free points it is taken at once";
  EXPECT_EQ(status.TeamStatusPoint(), 0);
  // The left arrow gives 9 with one free point, the first right arrow returns to 10 with none, and
  // the second changes nothing.
  TapPath("Root/Gauge3/LeftArrow");
  TapPath("Root/Gauge3/RightArrow");
  TapPath("Root/Gauge3/RightArrow");
  EXPECT_EQ(status.TeamStatusParam()[3], 10) << "no value passes 10";
  EXPECT_EQ(status.TeamStatusPoint(), 0);
}

}  // namespace
