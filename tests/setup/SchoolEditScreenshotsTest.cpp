/*
 * Walks from the school editor through five of its buttons and back, saving a picture of each
 * screen. No pixels are compared: a screen that is not reached or a picture that cannot be saved
 * fails the test.
 */
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

class SchoolEditScreenshotsTest : public setup_testing::SchoolEditFixture {};

// One picture of the editor and of each of its sub-screens, as the player reaches them.
TEST_F(SchoolEditScreenshotsTest, EditorAndEverySubScreen) {
  Launch();
  GameSaveData::AddItemHaveNum(5, 2);
  EnterEditor(0);
  Shot("school_edit");
  struct Visit {
    const char* button;
    Scene scene;
    const char* picture;
  };
  const Visit visits[] = {{"Root/Header/UniformBtn", Scene::UNIFORM_SELECT, "uniform_select"},
                          {"Root/Header/FormationBtn", Scene::FORMATION_SELECT, "formation_select"},
                          {"Root/ScrollManager/PlateList/CharacterDataPlate2/ItemBtn", Scene::ITEM_SELECT, "item_select"},
                          {"Root/Header/TeamStatusBtn", Scene::TEAM_STATUS, "team_status"},
                          {"Root/Header/PositionTypeCheckBtn", Scene::POSITION_TYPE_CHECK, "position_type_check"}};
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.picture);
    TapPath(v.button);
    ASSERT_TRUE(WaitFor(v.scene));
    Step(40);
    Shot(v.picture);
    // The paths in the table are looked up under the current screen, so the next button can't be
    // found until the editor is back.
    BackKey();
    ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
    Step(5);
  }
}

}  // namespace
