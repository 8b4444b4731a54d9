/*
 * Walks the whole editing path through the real screens and checks what reaches the store. One
 * test saves edits from several screens, shuts the program down, reads the file through a fresh
 * store and then plays the edited team in a second run. The others leave without saving and
 * compare the stored team with how it was before. Values needed across a shutdown are copied out
 * first, and SchoolData is unloaded around it so that cached teams cannot stand in for the file.
 */
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "data/school/SchoolData.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "setup/common/SetupDialog.h"
#include "data/catalogue/ItemListManager.h"
#include "setup/common/Catalogues.h"
#include "setup/edit/Scene_SchoolEdit.h"
#include "data/dressing/DressablePart.h"
#include "data/catalogue/UniformListManager.h"
#include "match/character/CharacterScript.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "tests/setup/MatchWalkFixture.h"

namespace {
using setup_testing::Mode;
using setup_testing::Scene;
using DataType = SchoolTeamStore::DataType;
using Param = SchoolTeamStore::ParamType;

// Paths are built from the plate's place in the list, so after a swap the same path leads to a
// different player.
std::string Plate(int i, const std::string& part) {
  return "Root/ScrollManager/PlateList/CharacterDataPlate" + std::to_string(i) + "/" + part;
}
std::string Cell(const std::string& button, int i) {
  return "Root/ScrollManager/BtnCreateAnchor/" + button + std::to_string(i) + "/Frame";
}

// Every stored field of one own team, as text, in a fixed order.
std::vector<std::string> TeamKeys(int slot) {
  std::vector<std::string> keys;
  // Keys come in three shapes: by slot alone, by slot and player, and by slot and status index.
  // The order is the same at each call, which lets two snapshots be compared as plain vectors.
  for (Param p : {Param::SCHOOL_NAME, Param::UNIFORM_NO, Param::BALL_NO, Param::FORMATION_NO, Param::GENDER_NO})
    keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, p, slot));
  for (int i = 0; i < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++i)
    for (Param p : {Param::CHARACTER_NAME, Param::CHARACTER_UNIFORM_NUMBER, Param::CHARACTER_ITEM_NO})
      keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, p, slot, i));
  for (int s = 0; s < SchoolTeamStore::TEAM_STATUS_NUM; ++s)
    keys.push_back(SchoolTeamStore::GetKey(DataType::OWN, Param::TEAM_STATUS_PARAMS, slot, s));
  return keys;
}
// Reads each key both as text and as a number, so the key's type need not be known. The defaults
// make a missing key visible: it gives "key=/-1".
std::vector<std::string> Snapshot(const engine::PreferenceStore& store, int slot) {
  std::vector<std::string> values;
  for (const std::string& key : TeamKeys(slot))
    values.push_back(key + "=" + store.GetString(key, "") + "/" + std::to_string(store.GetInt(key, -1)));
  return values;
}

// Every row of the store file by key: its type and values, as text.
std::map<std::string, std::string> StoredRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  // Opened read-only, so looking at the file can neither create nor change it. If it cannot be
  // opened the map stays empty; the handle is closed in either case, as SQLite requires even after
  // a failed open.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, int_value, real_value, text_value FROM prefs", -1, &query, nullptr);
    // The query stays null if it could not be prepared, and the loop is then skipped; finalizing a
    // null statement does nothing.
    while (query && sqlite3_step(query) == SQLITE_ROW) {
      std::string row;
      for (int c = 1; c < 5; ++c) {
        // SQLite returns a null pointer for a NULL column, which must not be turned into a string,
        // so a marker is used. The text is valid only until the next step and is copied at once.
        const unsigned char* text = sqlite3_column_text(query, c);
        row += (text ? reinterpret_cast<const char*>(text) : "<null>") + std::string("|");
      }
      rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = row;
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

class SchoolEditWalkTest : public setup_testing::MatchWalkFixture {
 protected:
  Scene_SchoolEdit& Editor() { return *CurrentScreen().GetComponent<Scene_SchoolEdit>(); }
  // Goes from the editor into a sub-screen; Decide is its counterpart and by default expects the
  // editor again. A failed wait ends the helper, not the test.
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
  // Copied now because the program object is destroyed before the file is read.
  const std::string prefsFile = program->PrefsFile();
  // The item must be owned before its screen is visited, or the decision would refuse it and never
  // return to the editor.
  GameSaveData::AddItemHaveNum(5, 2);
  EnterEditor(1);
  // The original names are copied before any edit, so that later checks can tell where each player
  // ended up: 1 and 2 trade places by a swap, 3 and 5 on the field.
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
  // The order matters. Lowering gauge 0 from 3 to 0 frees three points, which raising gauge 3 from
  // 3 to 6 uses up; with no free points the raise would be refused. The result is 0, 3, 3, 6.
  for (int i = 0; i < 3; ++i) TapPath("Root/Gauge0/LeftArrow");
  TapPath("Root/Gauge3/Scale6");
  Decide();

  // The item goes to the player on plate 3, who later moves to place 5, so the item is expected
  // there in the end.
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
  // The position screen is left by its return button, not through Decide; the exchange made there
  // counts all the same.
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  Step(5);
  Shot("school_edit_after_walk");
  // Copies of the records, not pointers, since the editor is gone by the time the match is
  // compared with them.
  std::array<SchoolTeamStore::CharacterData, SchoolTeamStore::SCHOOL_MEMBER_NUM> lineUp;
  for (int i = 0; i < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++i) lineUp[i] = *Editor().Plate(i)->GetCharacterData();

  TapPath("Root/Header/DecisionBtn");
  ASSERT_TRUE(DialogShows(Scene_SchoolEdit::kSavedText));
  CloseDialog();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_FALSE(GameSaveData::isEditSchoolData);
  // Ends the run completely before the file is opened, so the values read next cannot come from
  // the running program.
  ASSERT_TRUE(program->Quit());
  program.reset();

  {
    // Read back as the next run reads it: from the file, through a fresh store.
    engine::SqlitePreferenceStore file(prefsFile);
    // Makes the file's store the current one for this block. Unloading SchoolData then drops the
    // teams held in memory, so each getter has to read from the file.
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
    EXPECT_EQ(SchoolData::GetTeamStatusParams(1), (std::array<int, 4>{0, 3, 3, 6}));
  }
  // Unloads once more after the file's store has gone out of scope, so the second run loads the
  // teams for itself.
  SchoolData::Unload();

  // The next run: a single match from the title with the edited team on side 0.
  Launch();
  ToTheTitleMenu();
  TapTitleMenu("SingleBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  TapPath("Content/TeamSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  // Button 1 stands for slot 1, the team edited above.
  TapPath("Content/LayoutAnchor/SchoolSelectBtn1/SelectBtn");
  TapPath("Content/DecisionBtn");
  TapPath("Content/DecisionBtn");
  TapPath("Content/AreaSelectBtn");
  ASSERT_TRUE(WaitFor(Scene::AREA_SELECT));
  StartMatchFromCourt();
  ASSERT_TRUE(AtServe());
  Step(30);
  WalkShot("edited_team_match");

  EXPECT_EQ(GameUiManager::Instance()->schoolNameText[0]->text(), "青空") << "the name plate, without the school type";
  EXPECT_EQ(FieldManager::Instance()->FormationNo()[0], 2);
  MainCharacterManager& team = *MainCharacterManager::Instance();
  const UniformListManager& uniforms = *catalogues::Uniforms();
  // The line-up: the edited order on the court, the libero in for the back centre at the serve.
  std::array<CharacterScript*, SchoolTeamStore::SCHOOL_MEMBER_NUM> byNumber{};
  for (int slot = 0; slot < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++slot) {
    CharacterScript* chara = team.GetChara(0, slot);
    ASSERT_NE(chara, nullptr);
    // The first five places must hold the players in the edited order. The remaining places are
    // not tied to a number, because the libero has changed places with the back centre; they are
    // sorted in by player number instead.
    if (slot < 5) {
      EXPECT_EQ(chara->CharaNo(), slot);
    }
    byNumber[chara->CharaNo()] = chara;
  }
  for (int i = 0; i < SchoolTeamStore::SCHOOL_MEMBER_NUM; ++i) {
    SCOPED_TRACE("player " + std::to_string(i));
    ASSERT_NE(byNumber[i], nullptr);
    CharacterScript& chara = *byNumber[i];
    EXPECT_EQ(chara.GetName(), lineUp[i].name) << "each player plays the position the edit gave";
    EXPECT_EQ(chara.GetUniformNumber(), lineUp[i].uniformNumber);
    // Inactive children are included, so number texts that are not shown at the moment are checked
    // too.
    for (auto* number : chara.gameObject().GetComponentsInChildren<engine::TextMesh>(true))
      EXPECT_EQ(number->text(), std::to_string(lineUp[i].uniformNumber)) << "the shirt's number";
    StatusType item = catalogues::Items()->GetStatus(lineUp[i].itemNo);
    // A player's values are the team's 0, 3, 3, 6 plus the bonus of the item held, added one by
    // one.
    EXPECT_EQ(chara.GetCharaParam(), (StatusType{0 + item.offense, 3 + item.defense, 3 + item.speed, 6 + item.jump}));
    // Uniform 3 in its female version, matching the gender change; the libero takes the separate
    // libero material of the same uniform.
    const MaterialData& shirt = chara.IsLibero() ? uniforms.GetLiberoMaterial(3, true) : uniforms.GetMaterial(3, true);
    int dressed = 0;
    for (DressablePart* part : chara.gameObject().GetComponentsInChildren<DressablePart>(true)) {
      // Parts with any number of materials other than one are passed over. The count of compared
      // parts then makes sure the loop did not pass by skipping everything.
      if (part->materials.size() != 1) continue;
      EXPECT_EQ(part->materials[0], shirt) << part->gameObject().name();
      ++dressed;
    }
    EXPECT_GT(dressed, 0) << "the figure wears the uniform";
  }
  EXPECT_EQ(lineUp[5].itemNo, 5);
  auto plate = CharacterNameManager::Instance()->GetCharacterName(0);
  ASSERT_TRUE(plate && plate->gameObject().activeInHierarchy());
  // The plate's text only has to contain the name, so other text around it is allowed.
  EXPECT_NE(plate->charaName->text().find(team.GetControlChara(0)->GetCharaName()), std::string::npos)
      << "the player in charge's plate";
}

// Edits in several sub-screens, then the return button: the confirmation's "はい" leaves the
// stored team exactly as it was, in memory and in the file.
TEST_F(SchoolEditWalkTest, AConfirmedReturnLeavesTheStoredTeamAsItWas) {
  Launch();
  EnterEditor(2);
  // Writes pending values out first, so that the memory snapshot and the file rows taken next
  // describe the same state.
  ASSERT_TRUE(engine::PreferenceStore::Current().Save());
  std::vector<std::string> before = Snapshot(engine::PreferenceStore::Current(), 2);
  std::map<std::string, std::string> fileBefore = StoredRows(program->PrefsFile());
  Type("Root/Header/SchoolName", "夕焼");
  Type(Plate(1, "CharacterUniformNumber"), "42");
  Visit("Root/Header/TeamStatusBtn", Scene::TEAM_STATUS);
  TapPath("Root/Gauge1/LeftArrow");
  Decide();
  // Picks a formation that is sure to differ: 2 if the stored one is 1, otherwise 1. Without a
  // real difference the check before returning would fail.
  int otherFormation = SchoolData::GetFormationNo(2) == 1 ? 2 : 1;
  Visit("Root/Header/FormationBtn", Scene::FORMATION_SELECT);
  TapPath(Cell("FormationSelectBtn", otherFormation));
  Decide();
  // Searching backwards from position 0 tests for a prefix, since the full name carries the school
  // type after the typed part. These three checks prove that there are edits to discard.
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
  // After the quit the program object is kept for its file path, and a separate store reads what
  // was really written.
  engine::SqlitePreferenceStore file(program->PrefsFile());
  EXPECT_EQ(Snapshot(file, 2), before);
  // Every stored value is kept to the byte; what is new is only the other teams' first-use
  // fill, which the use counts of the sub-screens read.
  std::map<std::string, std::string> fileAfter = StoredRows(program->PrefsFile());
  for (const auto& [key, row] : fileBefore) {
    // The editor's working copy of the name input, rewritten on every visit.
    if (key != Scene_SchoolEdit::PREF_TEMP_SCHOOL_NAME) {
      // A row that vanished is caught as well: the index operator gives an empty string for a
      // missing key, which differs from a recorded row.
      EXPECT_EQ(fileAfter[key], row) << key;
    }
  }
  std::vector<std::string> edited = TeamKeys(2);
  for (const auto& [key, row] : fileAfter) {
    // Only rows added during the visit remain. None may belong to the edited team, and each must
    // be a key of an own team, beginning with "OWN_".
    if (fileBefore.contains(key)) continue;
    EXPECT_EQ(std::find(edited.begin(), edited.end(), key), edited.end()) << key;
    EXPECT_EQ(key.rfind("OWN_", 0), 0u) << key;
  }
}

// Three visits to the same slot: unchanged and left by the return button, changed and left by the
// back key, then opened again to see what was kept.
TEST_F(SchoolEditWalkTest, TheReturnButtonAsksOnlyWhenSomethingDiffersAndTheBackKeyNever) {
  Launch();
  EnterEditor(0);
  TapPath("Root/Header/ReturnBtn");
  EXPECT_FALSE(DialogOpen());
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));

  ChangeTo(Scene::SCHOOL_EDIT);
  std::string stored = SchoolData::GetSchoolName(0);
  Type("Root/Header/SchoolName", "星空");
  // The typed name differs from the stored one here, yet the back key leaves without a question
  // and the edit is dropped.
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  EXPECT_EQ(SchoolData::GetSchoolName(0), stored);

  ChangeTo(Scene::SCHOOL_EDIT);
  EXPECT_NE(CurrentScreen().GetComponent<Scene_SchoolEdit>()->FullName(), "星空" + std::string("高校"))
      << "a fresh visit loads the store again";
}

}  // namespace
