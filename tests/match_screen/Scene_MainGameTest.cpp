/*
 * Drives the whole match screen: a test starts a match through the fixture, steps simulated time,
 * sends back keys, application pauses or clock advances, and reads the managers and dialogs that
 * result. A single match pauses on the back key or on going to the background; an online one does
 * neither, and ends through a dialog after an absence of a minute or more. The game mode is
 * therefore set before StartMatch. Tests of call order also install recording doubles through a
 * hook that has to be in place before the match is built.
 */
#include "match_screen/Scene_MainGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/datetime/ManualClock.h"
#include "engine/datetime/TimeSpan.h"
#include "engine/render/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/dialogs/DM.h"
#include "framework/screens/PlaceholderScreen.h"
#include "match_presentation/pause/PauseManager.h"
#include "match/context/MatchHitter.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"
#include "services/ads/AdManager.h"

namespace {

using match_testing::MatchDoubles;
using match_testing::MatchFixture;
using Mode = GameSaveData::MainGameMode;
using State = MainGameManager::GameState;

class Scene_MainGameTest : public MatchFixture {
 protected:
  Scene_MainGame& StartWithDoubles() {
    // Set before StartMatch, during which the hook gets the context to fill with doubles. The
    // lambda captures the fixture, so it may only run while this test is alive.
    Scene_MainGame::contextHook = [this](MatchContext& context) { doubles.Install(context); };
    return StartMatch();
  }
  MatchDoubles doubles;
};

TEST_F(Scene_MainGameTest, TheProgramsTemplateIsTheMatchScreenWithItsManagers) {
  Scene_MainGame& screen = StartMatch();
  EXPECT_EQ(screen.gameObject().GetComponent<PlaceholderScreen>(), nullptr);
  EXPECT_EQ(CAC::FM().get(), screen.fieldManager.get());
  EXPECT_EQ(CAC::MGM().get(), screen.mainGameManager.get());
  EXPECT_TRUE(CAC::BM() && CAC::MCM() && CAC::CM() && CAC::GUM());
  EXPECT_TRUE(screen.IsActive()) << "its layer is on top";
  EXPECT_TRUE(AdManager::instance->IsPlayedAnyMode());
  // The first server walks to its place once the kick-off banner (built 1 s in, living 2.75 s)
  // has gone, and the match waits for its serve.
  StepSeconds(8.0);
  EXPECT_EQ(Referee().GetGameState(), State::SERVE);
  EXPECT_TRUE(CAC::MCM()->GetControlChara(0)->IsServeWait());
  EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(AudioManager::BGM_INDEX::MAIN_GAME));
}

TEST_F(Scene_MainGameTest, ManagersAreSetUpAndSteppedInTheirOrder) {
  StartWithDoubles();
  EXPECT_EQ(doubles.clock.trace, (std::vector<std::string>{"controller Init", "field SetBallLook", "ball Init",
                                                            "team Init", "referee SetSetNo", "display Init"}));
  // Setup's calls are cleared first and update tracing starts after them, so the next comparison
  // sees updates alone.
  doubles.clock.trace.clear();
  doubles.clock.traceUpdates = true;
  // Stops at the first frame that records something, so the trace holds one round of updates;
  // another frame would append a second round and break the exact comparison.
  StepFramesUntil([&] { return !doubles.clock.trace.empty(); }, 10);
  EXPECT_EQ(doubles.clock.trace,
            (std::vector<std::string>{"controller Update", "team Update", "ball Update", "display Update"}));
}

TEST_F(Scene_MainGameTest, WhilePausedNoManagerAdvancesAndTheBackKeyGoesOn) {
  Scene_MainGame& screen = StartWithDoubles();
  StepSeconds(0.5);
  PressBackKey();
  ASSERT_TRUE(screen.pauseManager);
  EXPECT_TRUE(screen.pauseManager->IsShow());
  EXPECT_EQ(screen.pauseManager->gameObject().parent(), screen.uiAnchor.get());
  // Taken after half a second of play, so the counter, restart time and state are those of a
  // started match and must come through two paused seconds unchanged.
  int frame = doubles.clock.frame;
  float timer = Referee().GetRestartTime();
  State state = Referee().GetGameState();
  StepSeconds(2.0);
  EXPECT_EQ(doubles.clock.frame, frame);
  EXPECT_EQ(Referee().GetRestartTime(), timer);
  EXPECT_EQ(Referee().GetGameState(), state);
  PressBackKey();  // the pause screen's own layer takes it
  EXPECT_FALSE(screen.pauseManager->IsShow());
  StepSeconds(0.5);
  EXPECT_GT(doubles.clock.frame, frame);
  // The second request reuses the pause screen built by the first.
  screen.ClickPauseButton();
  EXPECT_EQ(engine_.templates().InstantiateCount(Scene_MainGame::PAUSE_MANAGER), 1);
}

TEST_F(Scene_MainGameTest, APauseRequestNeedsTheScreensLayerOnTopAndIsRefusedOnline) {
  Scene_MainGame& screen = StartMatch();
  DM::Instance()->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string("テスト")});
  // The frames let the dialog's layer come on top; the click below is then refused although this
  // is not an online match.
  StepFrames(2);
  screen.ClickPauseButton();
  EXPECT_FALSE(screen.pauseManager);
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  Scene_MainGame& online = StartMatch();
  PressBackKey();
  EXPECT_FALSE(online.pauseManager) << "the back key does nothing in an online battle";
}

TEST_F(Scene_MainGameTest, GoingToTheBackgroundPausesASingleMatch) {
  Scene_MainGame& screen = StartMatch();
  engine_.SendApplicationPause(true);
  ASSERT_TRUE(screen.pauseManager);
  EXPECT_TRUE(screen.pauseManager->IsShow());
}

TEST_F(Scene_MainGameTest, AnOnlineBattleLeftForAMinuteEndsOnceThroughTheDialog) {
  engine::ManualClock clock;
  // Declared after the clock, so it is destroyed first and the clock outlives its installation.
  engine::DeviceClock::Scoped installed(clock);
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  Scene_MainGame& screen = StartMatch();
  engine_.SendApplicationPause(true);
  // 59 s changes nothing and exactly 60 s ends the battle, so the limit is inclusive.
  clock.Advance(engine::TimeSpan::FromSeconds(59));
  engine_.SendApplicationPause(false);
  EXPECT_FALSE(screen.isShowCutNetworkDialog);
  EXPECT_FALSE(screen.pauseManager);
  EXPECT_FALSE(DM::Instance()->IsOpen());
  engine_.SendApplicationPause(true);
  clock.Advance(engine::TimeSpan::FromSeconds(60));
  engine_.SendApplicationPause(false);
  EXPECT_TRUE(screen.isShowCutNetworkDialog);
  EXPECT_TRUE(DM::Instance()->IsOpen());
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME));
  StepFrames(40);
  ASSERT_TRUE(DM::Instance()->ClickButton(0));
  // Waits for the fade as well as the scene, for at most 600 frames. The result isn't asserted
  // here, so a timeout shows in the check that follows.
  StepFramesUntil([&] { return Manager().GetNowScene() == SceneManager::SceneType::TITLE && !Manager().GetFadeFlg(); },
                  600);
  EXPECT_EQ(Manager().GetNowScene(), SceneManager::SceneType::TITLE);
}

TEST_F(Scene_MainGameTest, AReturnWithNoDepartureOnRecordEndsNothing) {
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  Scene_MainGame& screen = StartMatch();
  // A return without a departure before it: an unset time must not count as a long absence.
  engine_.SendApplicationPause(false);
  EXPECT_FALSE(screen.isShowCutNetworkDialog);
  EXPECT_FALSE(DM::Instance()->IsOpen());
}

TEST_F(Scene_MainGameTest, ASecondLongAbsenceShowsNoSecondDialog) {
  engine::ManualClock clock;
  engine::DeviceClock::Scoped installed(clock);
  GameSaveData::SetSelectMainGameMode(Mode::NETWORK);
  Scene_MainGame& screen = StartMatch();
  engine_.SendApplicationPause(true);
  clock.Advance(engine::TimeSpan::FromSeconds(90));
  engine_.SendApplicationPause(false);
  StepFrames(40);
  DM::Instance()->ClickButton(0);
  StepFrames(40);
  ASSERT_FALSE(DM::Instance()->IsOpen());
  // Plays the part of a second departure: 120 s is past the limit, so only the rule of a single
  // dialog keeps it shut.
  screen.saveTime = clock.Now() - engine::TimeSpan::FromSeconds(120);
  engine_.SendApplicationPause(false);
  EXPECT_FALSE(DM::Instance()->IsOpen());
}

TEST_F(Scene_MainGameTest, ARetryOfASingleMatchMeetsANewCpuTeam) {
  // Joins the school and its first player, so a change in either makes the teams differ.
  auto team = [] { return SchoolData::GetEnemySchoolName(false) + "/" + SchoolData::GetEnemyCharacter(0).name; };
  StartMatch();
  std::string first = team();
  StartMatch();
  std::string second = team();
  EXPECT_NE(second, first);
  GameSaveData::SetSelectMainGameMode(Mode::MULTI);
  StartMatch();
  EXPECT_EQ(team(), second) << "only a single match makes one";
}

TEST_F(Scene_MainGameTest, TheCourtFromTheMatchCameraIsADeskTopCourt) {
  StartMatch();
  StepSeconds(0.5);
  std::string path = SaveScreenshot("court_overview.png");
  auto shot = engine::Image::LoadPng(path);
  ASSERT_TRUE(shot);
  // Near the screen's middle, off the court: the desk's wood; the court's tape at its near
  // end line; the net's dark strands across the middle; the floor beyond the desk's far edge.
  auto wood = shot->At(60, 900);
  EXPECT_GT(wood.r, wood.b + 0.15f);
  bool tapeFound = false;
  // Scans 40 rows so that the line may sit a few pixels off. Three channels above 2.6 in sum
  // average about 0.87, close to white.
  for (int y = 960; y < 1000 && !tapeFound; ++y) {
    auto tape = shot->At(375, y);
    tapeFound = tape.r + tape.g + tape.b > 2.6f;
  }
  EXPECT_TRUE(tapeFound);
  bool netFound = false;
  for (int y = 560; y < 640 && !netFound; ++y) {
    auto px = shot->At(375, y);
    // A sum under 0.8 averages below 0.27 per channel, which picks out a dark strand.
    netFound = px.r + px.g + px.b < 0.8f;
  }
  EXPECT_TRUE(netFound);
  auto floor = shot->At(375, 190);
  // Red minus blue measures warmth, so the floor has to look cooler than the wood.
  EXPECT_LT(floor.r - floor.b, wood.r - wood.b);
  // The serve pose, closer and pulled back behind team 0's end.
  StepSeconds(4.0);
  SaveScreenshot("court_serve_pose.png");
}

}  // namespace
