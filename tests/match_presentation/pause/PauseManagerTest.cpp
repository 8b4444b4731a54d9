/*
 * Drives the pause screen of a running match through its buttons and the back key. A test starts a
 * match, opens the pause with the match screen's own button, presses something and, where a
 * confirmation appears, answers it through the shared dialog. The effects are read from state
 * outside the pause screen: the pause flag, the time scale, the saved game data, the preferences
 * and the current scene. The layer on top takes the input, which is why the tests ask both whether
 * the pause is shown and whether it is active.
 */
#include "match_presentation/pause/PauseManager.h"

#include <gtest/gtest.h>

#include "../PresentationFixture.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/CAC.h"
#include "framework/core/StateBaseClass.h"
#include "match/controller/ControllerManager.h"
#include "match/team/MainCharacterManager.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "framework/dialogs/DM.h"

namespace {

using presentation_testing::PresentationFixture;
using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;

class PauseManagerTest : public PresentationFixture {
 protected:
  // Uses EXPECT because the fatal ASSERT forms work only in functions that return void.
  PauseManager& Pause(Scene_MainGame& screen) {
    screen.ClickPauseButton();
    EXPECT_TRUE(screen.pauseManager);
    return *screen.pauseManager;
  }
  // True only when the flag and the stopped clock agree. A false result can mean that just one of
  // them is off, so tests that need both released also look at each alone.
  static bool Paused() {
    return StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME) && engine::Time::TimeScale() == 0.0f;
  }
  // Presses a button of the confirmation once it has opened.
  void Answer(int button) {
    // Frames still advance while the time scale is zero, and the dialog needs them to open before
    // the press and to carry out the answer after it.
    StepFrames(40);
    ASSERT_TRUE(DM::Instance()->ClickButton(button));
    StepFrames(40);
  }
  std::string DialogText() { return DM::Instance()->GetDialogText()->text(); }
  // The wait ends silently after 600 frames, so the scene is checked again to report a scene
  // change that never came.
  void WaitForScene(Scene scene) {
    StepFramesUntil([&] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }, 600);
    EXPECT_EQ(Manager().GetNowScene(), scene);
  }
};

TEST_F(PauseManagerTest, OpeningStopsGameTimeAndTheBackKeyClosesLikeTheCloseButton) {
  Scene_MainGame& screen = StartPresented();
  PauseManager& pause = Pause(screen);
  EXPECT_TRUE(pause.IsShow());
  EXPECT_TRUE(pause.IsActive());
  EXPECT_TRUE(Paused());
  PressBackKey();
  EXPECT_FALSE(pause.IsShow());
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(screen.IsActive()) << "the match has its layer back";
  // The earlier reference is used again after this second opening, so closing must hide the pause
  // screen and not destroy it.
  screen.ClickPauseButton();
  pause.ClickCloseButton();
  EXPECT_FALSE(pause.IsShow());
  EXPECT_FALSE(Paused());
}

TEST_F(PauseManagerTest, ButtonGroupsFollowTheMode) {
  struct Case {
    Mode mode;
    bool position;
    bool under;
  };
  // The two groups vary independently: a two-player match loses only the position button, a
  // tournament match only the lower group.
  for (Case c : {Case{Mode::SINGLE, true, true}, Case{Mode::MULTI, false, true}, Case{Mode::TOURNAMENT, true, false}}) {
    GameSaveData::SetSelectMainGameMode(c.mode);
    PauseManager& pause = Pause(StartPresented());
    EXPECT_EQ(pause.positionButton->activeSelf(), c.position) << static_cast<int>(c.mode);
    EXPECT_EQ(pause.underButton->activeSelf(), c.under) << static_cast<int>(c.mode);
    // The pause flag and the time scale are global, so they are released before the next round
    // starts its match.
    pause.ClosePause();
  }
}

TEST_F(PauseManagerTest, NoOrTheBackKeyOnAConfirmationLeavesThePauseOpen) {
  PauseManager& pause = Pause(StartPresented());
  pause.ClickRetryButton();
  EXPECT_EQ(DialogText(), "リトライしますか？");
  EXPECT_FALSE(pause.IsActive()) << "the confirmation is on top";
  pause.ClickCloseButton();
  EXPECT_TRUE(pause.IsShow()) << "buttons under the confirmation do nothing";
  // Button 1 declines and button 0 accepts in these confirmations. Declining must not release the
  // game.
  Answer(1);
  EXPECT_TRUE(pause.IsShow());
  EXPECT_TRUE(Paused());
  pause.ClickReturnCoatSelect();
  EXPECT_EQ(DialogText(), "現在のゲームを終了して\nコート選択に戻ります");
  StepFrames(40);
  // The key must close only the top layer. If it reached the pause as well, the match would run
  // on.
  PressBackKey();
  StepFrames(40);
  EXPECT_TRUE(pause.IsShow());
  EXPECT_TRUE(pause.IsActive());
  EXPECT_TRUE(Paused());
}

TEST_F(PauseManagerTest, RetryClosesThePauseAndStartsTheMatchAgainUnpaused) {
  Scene_MainGame& first = StartPresented();
  // The scene is MAIN_GAME both before and after a retry, so its type alone proves nothing. The
  // reference turns false once the old screen is destroyed.
  engine::Ref<Scene_MainGame> old(first);
  PauseManager& pause = Pause(first);
  pause.ClickRetryButton();
  Answer(0);
  EXPECT_FALSE(pause.IsShow());
  WaitForScene(Scene::MAIN_GAME);
  EXPECT_FALSE(old) << "a new match screen";
  EXPECT_FALSE(StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PauseManagerTest, LeavingATournamentMatchForTheTitleForfeitsItFirst) {
  GameSaveData::SetSelectMainGameMode(Mode::TOURNAMENT);
  PauseManager& pause = Pause(StartPresented());
  // -1 stands for no result yet and -2 for a forfeit, so this shows that the later value comes
  // from the press.
  ASSERT_EQ(GameSaveData::GetTournamentResultPoint(0), -1);
  pause.ClickTitleButton();
  EXPECT_EQ(DialogText(), "このままタイトルへ戻ると\n試合を棄権することになり\nます。よろしいでしょうか？");
  Answer(0);
  // Either index may be the own side's, so both are looked at. The check comes before the wait for
  // the title, as the forfeit must be recorded by the time the answer is handled.
  EXPECT_TRUE(GameSaveData::GetTournamentResultPoint(0) == -2 || GameSaveData::GetTournamentResultPoint(1) == -2)
      << "the own side's forfeit";
  WaitForScene(Scene::TITLE);
  EXPECT_FALSE(Paused());
}

TEST_F(PauseManagerTest, OutsideATournamentTheTitleAsksPlainlyAndRecordsNothing) {
  PauseManager& pause = Pause(StartPresented());
  pause.ClickTitleButton();
  EXPECT_EQ(DialogText(), "現在のゲームを終了して\nタイトルに戻ります");
  Answer(0);
  EXPECT_EQ(GameSaveData::GetTournamentResultPoint(0), -1);
  WaitForScene(Scene::TITLE);
}

TEST_F(PauseManagerTest, ThePadSwitchTellsTheControllerAndStoresAtOnceAndTwiceRestores) {
  PauseManager& pause = Pause(StartPresented());
  auto controller = CAC::CM();
  ASSERT_TRUE(controller);
  EXPECT_EQ(pause.showControlPadBtn->currentName(), "pad_on");
  // A picture made on the press would raise this count.
  std::size_t pictures = engine::ArtLibrary::Default().pictureCount();
  pause.ClickChangeShowControlPad();
  EXPECT_EQ(engine::ArtLibrary::Default().pictureCount(), pictures) << "both switch pictures are made with the match";
  EXPECT_FALSE(controller->IsShowVirtualStick()) << "the stick goes with the press, not with the next match";
  // The fallback is the opposite of the expected value here and in the second read below, so a
  // setting that was never stored fails the check.
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, 1), 0);
  EXPECT_EQ(pause.showControlPadBtn->currentName(), "pad_off");
  pause.ClickChangeShowControlPad();
  EXPECT_TRUE(controller->IsShowVirtualStick());
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, 0), 1);
  EXPECT_EQ(pause.showControlPadBtn->currentName(), "pad_on");
}

TEST_F(PauseManagerTest, ThePositionButtonOpensTheOwnTeamsDetailsOverThePause) {
  PauseManager& pause = Pause(StartPresented());
  pause.ClickPositionButton();
  StepFrames(30);
  auto details = CAC::SDD();
  ASSERT_TRUE(details);
  EXPECT_TRUE(details->IsOpen());
  EXPECT_FALSE(pause.IsActive()) << "the details dialog is the top layer now";
  // The close press reaches the pause directly, but the pause is not the active layer and must
  // ignore it.
  pause.ClickCloseButton();
  EXPECT_TRUE(pause.IsShow()) << "presses under the dialog are ignored";
}

TEST_F(PauseManagerTest, EveryCloseReadsTheControlAssistSettingAgain) {
  Scene_MainGame& screen = StartPresented();
  auto team = CAC::MCM();
  ASSERT_TRUE(team);
  // The values alternate, so at least two of the closes have to change the team's flag, whatever
  // it was at the start.
  for (bool assist : {false, true, false}) {
    PauseManager& pause = Pause(screen);
    // The setting changes while the pause is open, so only the close that follows can bring it to
    // the team. The team's flag is its inverse: assist on means optional control off.
    GameSaveData::SetCharaControlAssist(assist);
    pause.ClickCloseButton();
    EXPECT_EQ(team->isOptionalControl, !assist);
  }
}

}  // namespace
