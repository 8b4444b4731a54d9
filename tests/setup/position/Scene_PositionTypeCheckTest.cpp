/*
 * Checks how players are exchanged on the position screen opened from the school editor. The
 * fixture enters the editor, keeps the members' names and then opens the screen, so those names
 * are the baseline for both tests. An exchange takes two picks and some frames to finish, so the
 * tests step the frames before reading the result or picking again. Names are compared through the
 * markers, the screen's own data and, after leaving, the editor's plates.
 */
#include "setup/position/Scene_PositionTypeCheck.h"

#include <string>

#include "data/catalogue/FormationListManager.h"
#include "setup/common/Catalogues.h"
#include "setup/edit/Scene_SchoolEdit.h"
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Scene;

class Scene_PositionTypeCheckTest : public setup_testing::SchoolEditFixture {
 protected:
  void SetUp() override {
    SchoolEditFixture::SetUp();
    Launch();
    EnterEditor(0);
    // Read while the editor is still in front and nothing has been exchanged; taken later, they
    // would no longer prove that the back key restores the order.
    for (int i = 0; i < Scene_SchoolEdit::MEMBER_NUM; ++i) names[i] = Editor().Plate(i)->GetCharacterData()->name;
    TapPath("Root/Header/PositionTypeCheckBtn");
    ASSERT_TRUE(WaitFor(Scene::POSITION_TYPE_CHECK));
    Step(5);
  }
  // Looked up by scene id instead of through CurrentScreen, so it does not depend on which screen
  // is in front.
  Scene_SchoolEdit& Editor() { return *Manager().GetSceneObject(Scene::SCHOOL_EDIT)->GetComponent<Scene_SchoolEdit>(); }
  Scene_PositionTypeCheck& Check() { return *CurrentScreen().GetComponent<Scene_PositionTypeCheck>(); }
  PositionCheckPlayerData& Marker(int i) { return *Check().playerObj[i]; }
  void TapPlayer(int i) { TapPath("Root/Field/Player" + std::to_string(i)); }
  // Gives the first place the selected formation marks as LIBERO, or -1 when there is none;
  // callers have to rule out -1 before using it as an index.
  int Libero() {
    FormationListManager& formations = *catalogues::Formations();
    for (int i = 0; i < Scene_PositionTypeCheck::PLAYER_NUM; ++i)
      if (formations.GetPosType(GameSaveData::schoolEditSelectFormationNo, i) == GameDataParams::PositionType::LIBERO)
        return i;
    return -1;
  }
  std::array<std::string, Scene_SchoolEdit::MEMBER_NUM> names;
};

// The names travel between a court place and the libero's place; pictures and places stay with
// the slots.
TEST_F(Scene_PositionTypeCheckTest, AnExchangeWithTheLiberoMovesTheNamesNotThePictures) {
  int libero = Libero();
  ASSERT_GE(libero, 0);
  engine::Vector3 liberoPlace = Marker(libero).transform().position();
  EXPECT_EQ(liberoPlace, Check().liberoAnchor->transform().position());
  // Slot 0 is the first pick and the libero's slot the second, which starts the exchange;
  // IsCanChangePlayer stays false until it has finished.
  TapPlayer(0);
  Check().ClickPlayer(libero);
  EXPECT_FALSE(Check().IsCanChangePlayer());
  Check().ClickPlayer(1);
  EXPECT_EQ(Check().SelectPlayerNo(), -1) << "a tap during the exchange does nothing";
  Step(30);
  EXPECT_TRUE(Check().IsCanChangePlayer());
  EXPECT_EQ(Marker(libero).transform().position(), liberoPlace);
  EXPECT_EQ(Marker(libero).playerTex->currentName(), "formation_player_li");
  EXPECT_EQ(Marker(libero).nameText->text(), names[0]);
  EXPECT_EQ(Marker(0).nameText->text(), names[libero]);
  EXPECT_EQ(Check().NowCharaData()[libero].name, names[0]);
}

TEST_F(Scene_PositionTypeCheckTest, PickingTwiceCancelsAndTheBackKeyDropsTheExchanges) {
  TapPlayer(2);
  TapPlayer(2);
  EXPECT_EQ(Check().SelectPlayerNo(), -1);
  EXPECT_FALSE(Check().selectFrame[0]->activeSelf());
  // Slot 3 takes names[2] in the first exchange and hands it to slot 4 in the second. The frames
  // stepped in between matter, since a tap during an exchange is ignored.
  TapPlayer(2);
  TapPlayer(3);
  Step(30);
  TapPlayer(3);
  TapPlayer(4);
  Step(30);
  EXPECT_EQ(Check().NowCharaData()[4].name, names[2]) << "two exchanges in a row";
  Shot("position_type_check_after_exchanges");
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT));
  for (int i = 0; i < Scene_SchoolEdit::MEMBER_NUM; ++i) EXPECT_EQ(Editor().Plate(i)->GetCharacterData()->name, names[i]);
}

}  // namespace
