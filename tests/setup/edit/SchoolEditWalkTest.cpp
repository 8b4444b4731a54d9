#include <array>
#include <string>

#include "data/school/SchoolData.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "setup/common/SetupDialog.h"
#include "data/catalogue/ItemListManager.h"
#include "setup/common/Catalogues.h"
#include "setup/edit/Scene_SchoolEdit.h"
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Mode;
using setup_testing::Scene;
using DataType = SchoolTeamStore::DataType;
using Param = SchoolTeamStore::ParamType;

std::string Plate(int i, const std::string& part) {
  return "Root/ScrollManager/PlateList/CharacterDataPlate" + std::to_string(i) + "/" + part;
}
std::string Cell(const std::string& button, int i) {
  return "Root/ScrollManager/BtnCreateAnchor/" + button + std::to_string(i) + "/Frame";
}

// Every stored field of one own team, as text, in a fixed order.
std::vector<std::string> TeamKeys(int slot) {
  std::vector<std::string> keys;
  for (Param p : {Param::SCHOOL_NAME, Param::UNIFORM_NO, Param::BALL_NO, Param::FORMATION_NO, Param::GENDER_NO})
    keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, p, slot));
  for (int i = 0; i < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++i)
    for (Param p : {Param::CHARACTER_NAME, Param::CHARACTER_UNIFORM_NUMBER, Param::CHARACTER_ITEM_NO})
      keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, p, slot, i));
  for (int s = 0; s < SchoolTeamStore::TEAM_STATUS_NUM; ++s)
    keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, Param::TEAM_STATUS_PARAMS, slot, s));
  return keys;
}
std::vector<std::string> Snapshot(const engine::PreferenceStore& store, int slot) {
  std::vector<std::string> values;
  for (const std::string& key : TeamKeys(slot))
    values.push_back(key + "=" + store.GetString(key, "") + "/" + std::to_string(store.GetInt(key, -1)));
  return values;
}

class SchoolEditWalkTest : public setup_testing::SchoolEditFixture {
 protected:
  Scene_SchoolEdit& Editor() { return *CurrentScreen().GetComponent<Scene_SchoolEdit>(); }
  void Visit(const std::string& button, Scene scene) {
    TapPath(button);
    ASSERT_TRUE(WaitFor(scene));
    Step(5);
  }
  void Decide(Scene back = Scene::SCHOOL_EDIT) {
    TapPath("Root/DecisionBtn");
    ASSERT_TRUE(WaitFor(back));
    Step(5);
  }
};

// Name, school type, gender, players, shirt numbers, a swap, status points, an item, the
// uniform, the formation and an exchange on the field, through the real screens; one decision
// stores them all, and the next run's match reads them.
TEST_F(SchoolEditWalkTest, OneDecisionStoresEveryEditAndTheNextMatchReadsThem) {
  Launch();
  GameSaveData::AddItemHaveNum(5, 2);
  EnterEditor(1);
  std::string name1 = Editor().Plate(1)->GetCharacterData()->name;
  std::string name2 = Editor().Plate(2)->GetCharacterData()->name;
  std::string name3 = Editor().Plate(3)->GetCharacterData()->name;
  std::string name5 = Editor().Plate(5)->GetCharacterData()->name;

  Type("Root/Header/SchoolName", "青空");
  TapPath("Root/Header/OpenPulldownBtn");
  Step(40);
  TapPath("Root/Header/SchoolNamePulldown/Pulldown3");
  Step(40);
  TapPath("Root/Header/GenderBtn");
  Type(Plate(0, "CharacterName"), "山田");
  Type(Plate(0, "CharacterUniformNumber"), "10");
  TapPath(Plate(1, "PositionTypeBack"));
  TapPath(Plate(2, "PositionTypeBack"));
  Step(70);
  EXPECT_EQ(Editor().Plate(1)->GetCharacterData()->name, name2) << "swapped into slot 1";

  Visit("Root/Header/TeamStatusBtn", Scene::TEAM_STATUS);
  for (int i = 0; i < 3; ++i) TapPath("Root/Gauge0/LeftArrow");
  TapPath("Root/Gauge3/Scale6");
  Decide();

  Visit(Plate(3, "ItemBtn"), Scene::ITEM_SELECT);
  TapPath(Cell("ItemSelectBtn", 5));
  Decide();

  Visit("Root/Header/UniformBtn", Scene::UNIFORM_SELECT);
  TapPath(Cell("UniformSelectBtn", 3));
  Decide();

  Visit("Root/Header/FormationBtn", Scene::FORMATION_SELECT);
  TapPath(Cell("FormationSelectBtn", 2));
  Decide();

  Visit("Root/Header/PositionTypeCheckBtn", Scene::POSITION_TYPE_CHECK);
  TapPath("Root/Field/Player3");
  TapPath("Root/Field/Player5");
  Step(30);
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  Step(5);
  Shot("school_edit_after_walk");

  TapPath("Root/Header/DecisionBtn");
  ASSERT_TRUE(DialogShows(Scene_SchoolEdit::kSavedText));
  CloseDialog();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_FALSE(GameSaveData::isEditSchoolData);

  // Read back as the next run reads it: from the file, through a fresh store.
  engine::SqlitePreferenceStore file(program->PrefsFile());
  engine::PreferenceStore::Scoped reading(file);
  SchoolData::Unload();
  EXPECT_EQ(SchoolData::GetSchoolName(1), "青空学園");
  EXPECT_EQ(SchoolData::GetGenderType(1), SchoolTeamStore::GenderType::FEMALE);
  EXPECT_EQ(SchoolData::GetUniformNo(1), 3);
  EXPECT_EQ(SchoolData::GetFormationNo(1), 2);
  EXPECT_EQ(SchoolData::GetCharacterName(1, 0), "山田");
  EXPECT_EQ(SchoolData::GetCharacterUniformNumber(1, 0), 10);
  EXPECT_EQ(SchoolData::GetCharacterName(1, 1), name2);
  EXPECT_EQ(SchoolData::GetCharacterName(1, 2), name1);
  EXPECT_EQ(SchoolData::GetCharacterName(1, 3), name5) << "exchanged on the field";
  EXPECT_EQ(SchoolData::GetCharacterName(1, 5), name3);
  EXPECT_EQ(SchoolData::GetCharacterItemNo(1, 5), 5) << "the item travelled with its player";
  std::array<int, 4> status = SchoolData::GetTeamStatusParams(1);
  EXPECT_EQ(status, (std::array<int, 4>{0, 3, 3, 6}));

  // What the match reads for side 0 in a single match with slot 1.
  GameSaveData::selectMainGameMode = Mode::SINGLE;
  SchoolData::SetSelectSchoolNo(1, 0, false);
  EXPECT_EQ(SchoolData::GetCommonSchoolName(0, false), "青空学園");
  EXPECT_EQ(SchoolData::GetCommonUniformNo(0), 3);
  EXPECT_EQ(SchoolData::GetCommonFormationNo(0), 2);
  EXPECT_EQ(SchoolData::GetCommonGenderType(0), SchoolTeamStore::GenderType::FEMALE);
  EXPECT_EQ(SchoolData::GetCommonCharacterName(0, 0), "山田");
  EXPECT_EQ(SchoolData::GetCommonCharacterUniformNumber(0, 0), 10);
  StatusType withItem = SchoolData::GetCommonCharaStatus(0, 5);
  StatusType bonus = catalogues::Items()->GetStatus(5);
  EXPECT_EQ(withItem.offense, 0 + bonus.offense);
  EXPECT_EQ(withItem.jump, 6 + bonus.jump);
}

// Edits in several sub-screens, then the return button: the confirmation's "はい" leaves the
// stored team exactly as it was, in memory and in the file.
TEST_F(SchoolEditWalkTest, AConfirmedReturnLeavesTheStoredTeamAsItWas) {
  Launch();
  EnterEditor(2);
  std::vector<std::string> before = Snapshot(engine::PreferenceStore::Current(), 2);
  Type("Root/Header/SchoolName", "夕焼");
  Type(Plate(1, "CharacterUniformNumber"), "42");
  Visit("Root/Header/TeamStatusBtn", Scene::TEAM_STATUS);
  TapPath("Root/Gauge1/LeftArrow");
  Decide();
  int otherFormation = SchoolData::GetFormationNo(2) == 1 ? 2 : 1;
  Visit("Root/Header/FormationBtn", Scene::FORMATION_SELECT);
  TapPath(Cell("FormationSelectBtn", otherFormation));
  Decide();
  ASSERT_EQ(Editor().FullName().rfind("夕焼", 0), 0u);
  ASSERT_EQ(Editor().Plate(1)->GetCharacterData()->uniformNumber, 42);
  ASSERT_NE(Editor().FormationNo(), SchoolData::GetFormationNo(2));
  TapPath("Root/Header/ReturnBtn");
  ASSERT_TRUE(DialogShows(setup_dialog::kDiscardEdit));
  Step(40);
  DM::Instance()->ClickButton(0);
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_FALSE(GameSaveData::isEditSchoolData);
  EXPECT_EQ(Snapshot(engine::PreferenceStore::Current(), 2), before);
  ASSERT_TRUE(program->Quit());
  engine::SqlitePreferenceStore file(program->PrefsFile());
  EXPECT_EQ(Snapshot(file, 2), before);
}

TEST_F(SchoolEditWalkTest, TheReturnButtonAsksOnlyWhenSomethingDiffersAndTheBackKeyNever) {
  Launch();
  EnterEditor(0);
  TapPath("Root/Header/ReturnBtn");
  EXPECT_FALSE(DialogOpen());
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));

  ChangeTo(Scene::SCHOOL_EDIT);
  std::string stored = SchoolData::GetSchoolName(0);
  Type("Root/Header/SchoolName", "星空");
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_EQ(SchoolData::GetSchoolName(0), stored);

  ChangeTo(Scene::SCHOOL_EDIT);
  EXPECT_NE(CurrentScreen().GetComponent<Scene_SchoolEdit>()->FullName(), "星空" + std::string("高校"))
      << "a fresh visit loads the store again";
}

}  // namespace
