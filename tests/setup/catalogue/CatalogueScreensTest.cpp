/*
 * Drives the uniform, item and formation selection screens through the running program, entering
 * each from the school editor as a player would. A test first writes owned copies and stored
 * teams, then launches the editor on slot 0 and taps into a screen, where it reads the public
 * parts of the scene and its preview manager. Stock has to be set before the editor is entered,
 * because the fades and refusals depend on copies owned minus copies used by other teams. Leaving
 * by the decision or the return button brings the editor back, and its values show whether the
 * choice was taken.
 */
#include <cmath>
#include <string>

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingUrlOpener.h"
#include "setup/catalogue/HouseAdLinks.h"
#include "setup/catalogue/CatalogueRoutes.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"
#include "setup/edit/Scene_SchoolEdit.h"
#include "setup/formation/Scene_FormationSelect.h"
#include "setup/item/Scene_ItemSelect.h"
#include "setup/uniform/Scene_UniformSelect.h"
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

// Cells are named by number, so Cell("ItemSelectBtn", 6) ends in "ItemSelectBtn6/Frame"; the tap
// goes to the Frame child of the cell.
std::string Cell(const std::string& button, int i) {
  return "Root/ScrollManager/BtnCreateAnchor/" + button + std::to_string(i) + "/Frame";
}

class CatalogueScreensTest : public setup_testing::SchoolEditFixture {
 protected:
  // Looks the component up on the current screen at each call and dereferences it unchecked, so
  // the scene must already have been waited for. References obtained here belong to that screen
  // and are fetched again after a scene change.
  template <class T>
  T& Screen() {
    return *CurrentScreen().GetComponent<T>();
  }
  // Asks the manager for the editor's own scene object instead of the current screen, so the
  // result does not depend on which screen is in front.
  Scene_SchoolEdit& Editor() { return *Manager().GetSceneObject(Scene::SCHOOL_EDIT)->GetComponent<Scene_SchoolEdit>(); }
  // A failed ASSERT leaves only this helper, not the calling test. The extra steps give the new
  // screen time to settle before a test reads it.
  void Open(const std::string& button, Scene scene) {
    TapPath(button);
    ASSERT_TRUE(WaitFor(scene));
    Step(5);
  }
  // Every own team wears uniform `uniform` in the store.
  static void AllTeamsWear(int uniform) {
    for (int slot = 0; slot < SchoolTeamStore::SCHOOL_NUM; ++slot) SchoolData::SetUniformNo(slot, uniform);
  }
};

// An entry whose every owned copy the other teams hold: its button fades and the decision
// refuses it; the team's own entry with one copy stays usable.
TEST_F(CatalogueScreensTest, CopiesHeldByOtherTeamsFadeAndAreRefused) {
  Launch();
  // One copy of each: slot 1 wears uniform 10 and slot 0 wears 11. Seen from slot 0, uniform 10
  // has 1 - 1 = 0 copies left, while 11 is its own.
  GameSaveData::AddUniformHaveNum(10, 1);
  GameSaveData::AddUniformHaveNum(11, 1);
  SchoolData::SetUniformNo(1, 10);
  SchoolData::SetUniformNo(0, 11);
  EnterEditor(0);
  Open("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  auto& uniforms = Screen<Scene_UniformSelect>();
  UniformSelectManager& preview = *uniforms.uniformSelectManager;
  EXPECT_EQ(preview.UniformHaveNum(), 1);
  // With one copy owned, a difference of 1 means the use count is 0: the copy worn by the edited
  // team itself is not counted as used.
  EXPECT_EQ(preview.UniformHaveNum() - preview.UniformUseNum(), 1) << "the team's own copy is usable";
  EXPECT_TRUE(uniforms.ButtonOf(10)->noUseFade->activeSelf());
  EXPECT_FALSE(uniforms.ButtonOf(11)->noUseFade->activeSelf()) << "never on the buffer's own entry";
  // The click takes both the button's own number and the uniform number, so the button is first
  // looked up by uniform.
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(10)->BtnNo(), 10);
  TapPath("Root/DecisionBtn");
  EXPECT_TRUE(DialogShows(Scene_UniformSelect::kNoStockText));
  CloseDialog();
  // The refusal left the screen open, so the same visit can go on to choose the usable uniform and
  // leave with it.
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(11)->BtnNo(), 11);
  TapPath("Root/DecisionBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().UniformNo(), 11);
}

// One button per catalogue row: the last uniform of the display order has one and, once
// owned, can be chosen.
TEST_F(CatalogueScreensTest, TheLastUniformOfTheOrderCanBeChosenWhenOwned) {
  Launch();
  UniformListManager& catalogue = *catalogues::Uniforms();
  // The last entry is taken from the display order, which need not end with the highest uniform
  // number.
  int last = catalogue.GetSelectuniformOrder().back();
  GameSaveData::AddUniformHaveNum(last, 1);
  EnterEditor(0);
  Open("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  auto& uniforms = Screen<Scene_UniformSelect>();
  // Fatal on purpose: with fewer buttons than catalogue rows, the lookup of the last one below
  // could give null and be dereferenced.
  ASSERT_EQ(static_cast<int>(uniforms.Buttons().size()), catalogue.GetNum());
  ASSERT_NE(uniforms.ButtonOf(last), nullptr);
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(last)->BtnNo(), last);
  TapPath("Root/DecisionBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().UniformNo(), last);
}

// Uniform 41 is not owned, so the first tap previews it and the second opens the dialog on how to
// obtain it. The collaboration group has to be visible after both taps, and its button must lead
// to the page that house_ad_links gives for number 19.
TEST_F(CatalogueScreensTest, CollaborationGroupsFollowTheTappedUniformAndOpenTheirStorePage) {
  Launch();
  EnterEditor(0);
  Open("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  auto& uniforms = Screen<Scene_UniformSelect>();
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(41)->BtnNo(), 41);
  EXPECT_TRUE(uniforms.collaboAnchorList[0]->activeSelf());
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(41)->BtnNo(), 41);
  EXPECT_TRUE(DialogShows(setup_dialog::kGachaUnlock)) << "locked and already previewed";
  EXPECT_TRUE(uniforms.collaboAnchorList[0]->activeSelf()) << "the group shows with the route dialog";
  // Button 1 closes the route dialog and stays on this screen; the steps after it let the dialog
  // go away before the collaboration button beneath is tapped.
  DM::Instance()->ClickButton(1);
  Step(40);
  TapPath("Root/UniformSelectManager/Collabo0/CollaboBtn0");
  // The reference cast throws if the program runs with another kind of opener, so the test cannot
  // go on without a recording one. The recorder is also checked for being non-empty before its
  // last entry is read.
  auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(program->devices().urlOpener());
  ASSERT_FALSE(opener.opened().empty());
  EXPECT_EQ(opener.last(), house_ad_links::GetAppUrl(19));
  // Uniform 1 belongs to no collaboration group, so choosing it must hide the group shown for 41
  // and leave the rest hidden.
  uniforms.ClickUniformSelectBtn(uniforms.ButtonOf(1)->BtnNo(), 1);
  for (auto& group : uniforms.collaboAnchorList) EXPECT_FALSE(group->activeSelf());
}

// The selection screen starts with the editor's gender and keeps its own flag from then on. The
// test flips that flag, returns, and compares the editor's gender with the value read before the
// visit.
TEST_F(CatalogueScreensTest, TheGenderButtonChangesOnlyThisScreensCharacters) {
  Launch();
  EnterEditor(0);
  auto gender = Editor().GenderType();
  Open("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  bool female = Screen<Scene_UniformSelect>().IsFemale();
  EXPECT_EQ(female, gender == SchoolTeamStore::GenderType::FEMALE) << "taken from the editor";
  TapPath("Root/UniformSelectManager/GenderBtn");
  EXPECT_NE(Screen<Scene_UniformSelect>().IsFemale(), female);
  Step(40);
  Shot("uniform_select_other_gender");
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().GenderType(), gender);
}

// Item 0 shows no counts, stars or description; a held item with all copies used elsewhere
// fades and is refused; the first showing frames the buffer's item.
TEST_F(CatalogueScreensTest, ItemCountsFadesAndTheNoStockRefusal) {
  Launch();
  // The single copy of item 6 goes to player 0 of slot 3, a different team from the edited slot 0,
  // which leaves 1 - 1 = 0 copies for the editor.
  GameSaveData::AddItemHaveNum(6, 1);
  SchoolData::SetCharacterItemNo(3, 0, 6);
  EnterEditor(0);
  TapPath("Root/ScrollManager/PlateList/CharacterDataPlate1/ItemBtn");
  ASSERT_TRUE(WaitFor(Scene::ITEM_SELECT));
  Step(5);
  auto& items = Screen<Scene_ItemSelect>();
  ItemSelectManager& preview = *items.itemSelectManager;
  // The frame is attached to the button it marks, so comparing its parent with the button's object
  // shows which item is framed.
  EXPECT_EQ(items.selectFrame->parent(), &items.ButtonOf(0)->gameObject()) << "the frame finds the buffer's item";
  EXPECT_FALSE(preview.itemHaveNumAnchor->activeSelf());
  EXPECT_FALSE(preview.rarityAnchor->activeSelf());
  EXPECT_FALSE(items.ButtonOf(0)->noUseFade->activeSelf());
  EXPECT_TRUE(items.ButtonOf(6)->noUseFade->activeSelf());
  // A tap on a faded item is still accepted as a preview, which is why the counts appear; the
  // refusal comes at the decision button.
  TapPath(Cell("ItemSelectBtn", 6));
  EXPECT_TRUE(preview.itemHaveNumAnchor->activeSelf());
  EXPECT_EQ(preview.ItemHaveNum() - preview.ItemUseNum(), 0);
  TapPath("Root/DecisionBtn");
  EXPECT_TRUE(DialogShows(Scene_ItemSelect::kNoStockText));
  CloseDialog();
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  EXPECT_EQ(Editor().Plate(1)->GetCharacterData()->itemNo, 0) << "return keeps the entry item";
  // The visit was opened from plate 1, so plate 2 serves as a neighbour that must stay untouched.
  EXPECT_EQ(Editor().Plate(2)->GetCharacterData()->itemNo, 0) << "only the named player's item can change";
}

// After a second's rest the preview turns by itself; a finger on it stops that and turns it
// by its own movement.
TEST_F(CatalogueScreensTest, ThePreviewTurnsByItselfUntilAFingerTakesIt) {
  Launch();
  EnterEditor(0);
  Open("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  UniformSelectManager& preview = *Screen<Scene_UniformSelect>().uniformSelectManager;
  engine::Transform& root = preview.rootUniformOperation->transform();
  // The yaw is recorded right after the screen settles and is the reference for both the resting
  // and the turning check.
  float start = root.eulerAngles().y;
  Step(30);
  EXPECT_NEAR(root.eulerAngles().y, start, 1e-3f) << "resting";
  // Together with the 30 steps before, this makes 120, enough to pass the rest and turn by more
  // than one degree. The absolute difference leaves the direction of the turn open.
  Step(90);
  float turned = root.eulerAngles().y;
  EXPECT_GT(std::fabs(turned - start), 1.0f);
  engine::Vector3 at = preview.rotation->hitCheckArea->transform().position();
  // Down, move and up each get their own step, so that the preview sees three separate input
  // states. The drag starts at the centre of its hit area and goes 40 units sideways.
  program->input().FingerDown(0, program_testing::ScreenPoint(at.x, at.y));
  Step();
  program->input().FingerMove(0, program_testing::ScreenPoint(at.x + 40, at.y));
  Step();
  program->input().FingerUp(0, program_testing::ScreenPoint(at.x + 40, at.y));
  Step();
  EXPECT_FALSE(preview.rotation->IsAutoRot());
  float dragged = root.eulerAngles().y;
  EXPECT_GT(std::fabs(dragged - turned), 5.0f);
  // As many steps as the untouched preview needed above to rest and start turning, so a turn that
  // resumed after the finger was lifted would show here.
  Step(120);
  EXPECT_NEAR(root.eulerAngles().y, dragged, 1e-3f) << "no automatic turn until the next preview";
}

// Positions in the catalogue are fractions of the field between its two corner anchors, but y is
// doubled. An entry at x 0.5 stands midway across, and one at y 0.25 stands midway up, because 2 *
// 0.25 = 0.5; y 0.5 reaches the upper anchor.
TEST_F(CatalogueScreensTest, FormationMarkersStandAtTwiceTheFieldFraction) {
  Launch();
  EnterEditor(0);
  Open("Root/Header/FormationBtn", Scene::FORMATION_SELECT);
  FormationSelectManager& preview = *Screen<Scene_FormationSelect>().formationSelectManager;
  // The entries are looked up by the formation the preview reports, so the check holds for
  // whatever formation the stored team has.
  const auto& entries = catalogues::Formations()->GetPlayerData(preview.GetSelectFormationNo());
  engine::Vector3 l = preview.fieldLowerLeftAnchor->transform().position();
  engine::Vector3 u = preview.fieldUpperRightAnchor->transform().position();
  for (int k = 0; k < FormationSelectManager::PLAYER_NUM; ++k) {
    engine::Vector3 p = preview.playerObj[k]->transform().position();
    EXPECT_NEAR(p.x, l.x + (u.x - l.x) * entries[k].pos.x, 1e-3f);
    EXPECT_NEAR(p.y, l.y + 2.0f * (u.y - l.y) * entries[k].pos.y, 1e-3f);
  }
  Shot("formation_select");
}

// "はい" in a shortcut ends the edit unsaved; without an online sign-up the tournament route
// goes to the event menu.
TEST_F(CatalogueScreensTest, AShortcutDropsTheEditAndNeedsASignUpForTheTournament) {
  Launch();
  EnterEditor(0);
  std::string stored = SchoolData::GetSchoolName(0);
  Type("Root/Header/SchoolName", "月夜");
  TapPath("Root/ScrollManager/PlateList/CharacterDataPlate0/ItemBtn");
  ASSERT_TRUE(WaitFor(Scene::ITEM_SELECT));
  Step(5);
  // The route dialog is opened directly for item 21 instead of by tapping a locked cell twice. Its
  // button 0 takes the shortcut, which first has to ask about the unsaved edit.
  Screen<Scene_ItemSelect>().OpenUnlockRouteDialog(21);
  Step(40);
  DM::Instance()->ClickButton(0);
  Step(40);
  ASSERT_TRUE(DialogShows(setup_dialog::kDiscardEdit));
  // This second button 0 answers the discard question. Only then is the scene changed, the editing
  // flag cleared and the typed name dropped, as the stored name read before typing shows.
  DM::Instance()->ClickButton(0);
  ASSERT_TRUE(WaitFor(Scene::EVENT_SELECT));
  EXPECT_FALSE(GameSaveData::isEditSchoolData);
  EXPECT_EQ(SchoolData::GetSchoolName(0), stored);
}

}  // namespace
