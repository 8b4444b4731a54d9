/*
 * Opens the ball selection from the settings screen, as a player does, and checks what reaches the
 * preferences. A tap saves its ball immediately under a key that ends in the mode's number, so
 * leaving without a decision has to write back the ball that was saved on entry. The other tests
 * cover a saved number that has no button and the layout of the grid.
 */
#include "setup/ball/Scene_BallSelect.h"

#include <string>

#include "data/catalogue/BallListManager.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "setup/common/Catalogues.h"
#include "tests/setup/SchoolEditFixture.h"

namespace {
using setup_testing::Mode;
using setup_testing::Scene;

class Scene_BallSelectTest : public setup_testing::SchoolEditFixture {
 protected:
  // The settings screen of a mode, then its ball button.
  void OpenBalls(Mode mode) {
    Enter(mode, Scene::GAME_SETTING);
    TapPath("Content/BallSetting/BallSelectBtn");
    ASSERT_TRUE(WaitFor(Scene::BALL_SELECT));
    Step(5);
  }
  std::string Cell(int i) { return "Root/ScrollManager/BtnCreateAnchor/BallSelectBtn" + std::to_string(i) + "/Frame"; }
  // Reads the preference itself and not the screen's selection, so a tap that only moved the
  // highlight would be noticed. SINGLE is number 0, which gives the key SELECT_BALL_NO0.
  static int Saved(Mode mode) { return Pref("SELECT_BALL_NO" + std::to_string(static_cast<int>(mode))); }
};

TEST_F(Scene_BallSelectTest, EveryTapIsSavedForTheModeAndReturnPutsTheEntryBallBack) {
  Launch();
  OpenBalls(Mode::SINGLE);
  EXPECT_EQ(Scene_BallSelect::GetSelectNo(), 2) << "nothing saved: ball 2";
  TapPath(Cell(4));
  EXPECT_EQ(Saved(Mode::SINGLE), 4);
  TapPath(Cell(5));
  EXPECT_EQ(Saved(Mode::SINGLE), 5);
  {
    // Each tap is flushed: the file holds it before anything else saves.
    engine::SqlitePreferenceStore file(program->PrefsFile());
    EXPECT_EQ(file.GetInt("SELECT_BALL_NO0", -1), 5);
  }
  Step(40);
  Shot("ball_select");
  TapPath("Root/ReturnBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  EXPECT_EQ(Saved(Mode::SINGLE), 2) << "return saves the entry ball again";

  // This visit enters with ball 2, so the 3 found afterwards can come only from the tap and not
  // from a restored entry ball.
  OpenBalls(Mode::SINGLE);
  TapPath(Cell(3));
  TapPath("Root/DecisionBtn");
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  EXPECT_EQ(Saved(Mode::SINGLE), 3) << "the decision keeps the last tap";

  OpenBalls(Mode::MULTI);
  EXPECT_EQ(Scene_BallSelect::GetSelectNo(), 2) << "the two-player mode keeps a ball of its own";
  TapPath(Cell(1));
  BackKey();
  ASSERT_TRUE(WaitFor(Scene::GAME_SETTING));
  EXPECT_EQ(Saved(Mode::MULTI), 2) << "the back key saves the entry ball again";
  // The visit in the two-player mode tapped and restored under its own key, so the single mode's 3
  // must still be there.
  EXPECT_EQ(Saved(Mode::SINGLE), 3);
}

TEST_F(Scene_BallSelectTest, ASavedBallNoButtonShowsIsRefusedAtTheDecision) {
  Launch();
  OpenBalls(Mode::SINGLE);
  // Buttons are numbered from 0, so the count itself is the first number without one.
  int beyond = catalogues::Balls()->GetNum();
  // The number is stored while the screen is already open and no button is tapped, so the refusal
  // shows that the decision goes by the saved ball.
  GameSaveData::SetSelectBallNo(beyond, 0, true);
  TapPath("Root/DecisionBtn");
  EXPECT_TRUE(DialogShows(Scene_BallSelect::kLockedText));
  EXPECT_EQ(Manager().GetNowScene(), Scene::BALL_SELECT);
}

TEST_F(Scene_BallSelectTest, TheGridFillsColumnByColumnWithAFillerForAnOddCount) {
  Launch();
  OpenBalls(Mode::SINGLE);
  auto& screen = *CurrentScreen().GetComponent<Scene_BallSelect>();
  int n = catalogues::Balls()->GetNum();
  ASSERT_EQ(static_cast<int>(screen.Buttons().size()), n);
  engine::Vector3 first = screen.Buttons()[0]->transform().localPosition();
  engine::Vector3 second = screen.Buttons()[1]->transform().localPosition();
  engine::Vector3 third = screen.Buttons()[2]->transform().localPosition();
  // Two balls make a column: 1 lies under 0, and 2 starts the next column level with 0. With 7
  // balls the last column holds one, and the filler takes the place below it.
  EXPECT_EQ(first.x, second.x);
  EXPECT_GT(first.y, second.y);
  EXPECT_GT(third.x, first.x);
  EXPECT_EQ(third.y, first.y);
  bool filler = CurrentScreen().FindChild("Root/ScrollManager/BtnCreateAnchor/CatalogueComingSoon(Clone)") != nullptr;
  EXPECT_EQ(filler, n % 2 == 1);
}

}  // namespace
