/*
 * Drives the court selection screen by taps and checks that three things agree: the court stored
 * for the current mode, the button that holds the selection frame, and the offset of the scrolled
 * row. The stored court belongs to a mode, so each test picks its mode before it enters the
 * screen.
 */
#include "setup/area/Scene_AreaSelect.h"

#include <gtest/gtest.h>

#include "../SetupFixture.h"
#include "data/catalogue/StageListManager.h"
#include "framework/input/ScrollManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/area/AreaSelectButton.h"

namespace setup_testing {
namespace {

class Scene_AreaSelectTest : public SetupFixture {
 protected:
  Scene_AreaSelect& Screen() { return *CurrentScreen().GetComponent<Scene_AreaSelect>(); }
  engine::GameObject& Button(int no) { return Screen().selectBtnList[static_cast<std::size_t>(no)]->gameObject(); }
  int RandomButton() { return static_cast<int>(Screen().selectBtnList.size()) - 1; }
  bool Framed(int no) { return Screen().selectFrameAnchor->parent() == &Button(no); }
  // The row moves left by one button distance per court: with court 3 selected it rests at minus
  // three distances.
  float RowX() { return Screen().scrollManager->GetScrollObj().localPosition().x; }
  void Visit() {
    ChangeTo(Scene::AREA_SELECT);
    Step(120);  // the row's glide settles
  }
};

TEST_F(Scene_AreaSelectTest, EveryVisitSelectsFramesAndScrollsToTheStoredCourtAndTheFirstStoresNothing) {
  Launch();
  GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
  GameSaveData::SetSelectArea(5);
  Visit();
  EXPECT_EQ(GameSaveData::GetSelectArea(), 5);
  EXPECT_TRUE(Framed(5));
  EXPECT_NEAR(RowX(), -5 * Screen().btnDistance, 1.0f);

  // A tap stores its court at once, so leaving by the return button, without a decision, still
  // brings court 3 back on the next visit.
  TapObject(Button(3));
  EXPECT_EQ(GameSaveData::GetSelectArea(), 3);
  TapPath("Content/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::SCHOOL_EDIT_SELECT));
  Visit();
  EXPECT_EQ(GameSaveData::GetSelectArea(), 3);
  EXPECT_TRUE(Framed(3));
  EXPECT_NEAR(RowX(), -3 * Screen().btnDistance, 1.0f);
}

TEST_F(Scene_AreaSelectTest, StoredCourtsMapToTheirButtonsAndTheRandomButtonStoresMinusOne) {
  Launch();
  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  int stages = StageListManager::Instance()->GetStageNum();
  struct Case {
    int stored;
    int framed;
  };
  // Random picks the last button; a number beyond the list the last court.
  for (Case c : {Case{-1, stages}, Case{0, 0}, Case{99, stages - 1}}) {
    // With 10 courts the buttons run from 0 to 10: a stored -1 frames button 10, and 99 is held to
    // button 9.
    SCOPED_TRACE(c.stored);
    GameSaveData::SetSelectArea(c.stored);
    Visit();
    EXPECT_TRUE(Framed(c.framed));
    // Leaves the screen so that the next round enters it afresh and reads the newly stored number.
    ChangeTo(Scene::SCHOOL_EDIT_SELECT);
  }
  Visit();
  TapObject(Button(RandomButton()));
  EXPECT_EQ(GameSaveData::GetSelectArea(), -1);
  EXPECT_EQ(GameSaveData::GetSelectArea(Mode::SINGLE), 0);  // each mode keeps its own court
}

TEST_F(Scene_AreaSelectTest, TheLeftArrowDoesNothingOnTheFirstPageAndTheRightArrowPagesOn) {
  Launch();
  GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
  Visit();
  EXPECT_FALSE(Screen().pageArrowBtn[0]->activeSelf());
  EXPECT_TRUE(Screen().pageArrowBtn[1]->activeSelf());
  // The arrow is hidden and can't be tapped, so its handler is called directly to show that it
  // holds the row at the first page by itself.
  Screen().ClickLeftArrowBtn();
  Step(60);
  EXPECT_NEAR(RowX(), 0.0f, 0.5f);
  TapPath("Content/RightArrow");
  Step(60);
  EXPECT_NEAR(RowX(), -Screen().btnDistance, 1.0f);
  // The glide counts as a drag until the row is touched again; then both arrows show.
  TapObject(Button(2));
  EXPECT_TRUE(Screen().pageArrowBtn[0]->activeSelf());
  EXPECT_TRUE(Screen().pageArrowBtn[1]->activeSelf());
}

TEST_F(Scene_AreaSelectTest, TheBackKeyReturnsToTheTeamSlotsButNotWhileTheLoadingPanelShows) {
  Launch();
  GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
  Visit();
  TapPath("Content/DecisionBtn");
  BackKey();
  EXPECT_EQ(Manager().GetNowScene(), Scene::AREA_SELECT);
  EXPECT_FALSE(Manager().GetFadeFlg());
  TapObject(Button(1));  // the panel's layer is on top: the row is idle
  // No court was stored in this test, so 0 is the untouched default; a 1 would mean that the tap
  // had reached the row under the panel.
  EXPECT_EQ(GameSaveData::GetSelectArea(), 0);
}

}  // namespace
}  // namespace setup_testing
