#include "setup/edit/Scene_SchoolEdit.h"

#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

class Scene_SchoolEditTest : public setup_testing::SchoolEditFixture {
 protected:
  Scene_SchoolEdit& Editor() { return *CurrentScreen().GetComponent<Scene_SchoolEdit>(); }
};

TEST_F(Scene_SchoolEditTest, OpensOnTheStoredTeam) {
  Launch();
  EnterEditor(1);
  Shot("school_edit");
  EXPECT_EQ(Editor().SchoolNo(), 1);
  EXPECT_EQ(Editor().FullName(), SchoolData::GetSchoolName(1));
}

}  // namespace
