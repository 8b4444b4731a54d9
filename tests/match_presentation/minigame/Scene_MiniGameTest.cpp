#include "match_presentation/minigame/Scene_MiniGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MiniGameFixture.h"
#include "engine/datetime/TimeSpan.h"

namespace {

using minigame_testing::MiniGameFixture;
using Scene = SceneManager::SceneType;
constexpr const char* kStick = ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK;

class Scene_MiniGameTest : public MiniGameFixture {};

// A scripted player holds the action control for a second while the setter tosses and lets go
// as the toss drops above the net: the match's attack makes a spike jump, held under the
// player's jump ceiling, the match's spike sends the ball at the board, the panels' points
// reach the balance and the start of the game is stored.
TEST_F(Scene_MiniGameTest, AScriptedSpikeIsPlayedToItsResult) {
  Prefs().SetInt(kStick, 0);
  int before = GameSaveData::GetHavePoint();
  Scene_MiniGame& screen = Enter();
  ASSERT_TRUE(screen.IsStartDialog());
  EXPECT_FALSE(screen.timeCheckDialog->activeSelf()) << "never played: no lock";
  EXPECT_FALSE(Prefs().HasKey(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME));
  EXPECT_FALSE(screen.controllerManager->stickObj[0].back->activeSelf()) << "no stick during the start dialog";

  screen.ClickStartButton();
  EXPECT_EQ(MiniGameTime::GetSaveTime(), clock.Now());
  MiniGameCharacterController& controller = Controller(screen);
  ASSERT_GT(StepFramesUntil([&] { return controller.isActive; }, 120), 0);
  StepSeconds(1.5);
  HoldAction();
  ASSERT_GT(StepFramesUntil([&] { return controller.IsBallAction(); }, 120), 0);
  EXPECT_TRUE(screen.controllerManager->stickObj[0].back->activeSelf()) << "the stick shows while the ball is in play";
  EXPECT_NEAR(controller.cursor->GetGaugeValue(), 1.0f, 1e-4f) << "a second's hold fills the gauge";
  ASSERT_GT(StepFramesUntil([&] { return TossDropsAboveTheNet(screen); }, 120), 0);
  ReleaseAction();
  MiniGameCharacter& spiker = *controller.spiker;
  float ground = spiker.transform().position().y;
  float highest = ground;
  ASSERT_GT(StepFramesUntil([&] {
              highest = std::max(highest, spiker.transform().position().y);
              return spiker.HasSpiked();
            }, 120),
            0);
  EXPECT_TRUE(spiker.CheckLayer(GameDataParams::LAYER_CHARA_IGNORE_BALL)) << "the match's spike hit lets the ball by";
  EXPECT_EQ(Ball(screen).lastControlChara, static_cast<const MatchHitter*>(&spiker)) << "the spike went to the ball manager";
  EXPECT_GT(highest, ground + 1.0f) << "a spike jump, not a soft attack";
  EXPECT_LT(highest, ground + spiker.statusData.jumpHeight + 0.5f) << "the jump ceiling holds the jump";
  StepFrames(3);
  SaveScreenshot("minigame-play.png");
  ASSERT_GT(StepFramesUntil([&] { return screen.IsResult(); }, 600), 0);

  int points = screen.targetObj->GetPoint();
  EXPECT_GT(points, 0) << "the spike reached the board";
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + points);
  EXPECT_EQ(screen.miniGameResult->scoreText->text(), MiniGameResult::ScoreText(points));
  EXPECT_EQ(screen.miniGameResult->pointText->text(), std::to_string(before + points) + " P");
  EXPECT_TRUE(screen.miniGameResult->resultObj->activeSelf());
  StepFrames(60);
  SaveScreenshot("minigame-result.png");
  EXPECT_EQ(Prefs().GetInt(kStick, -1), 0) << "the player's pad setting was never written";

  screen.miniGameResult->ClickTitleButton();
  ASSERT_GT(StepFramesUntil([&] { return Manager().CheckNowScene(Scene::TITLE) && !Manager().GetFadeFlg(); }, 600), 0);
  EXPECT_FALSE(MiniGameTime::CheckTime(MiniGameTime::GetSaveTime(), clock.Now())) << "the cool-down runs";
}

// A tap while the toss is still under the net's border is a soft attack: the spiker stays on the
// desk, stands again, and a later tap above the net spikes.
TEST_F(Scene_MiniGameTest, ATapUnderTheNetIsNoSpikeAndTheSpikeCanBeTriedAgain) {
  Scene_MiniGame& screen = Enter();
  screen.ClickStartButton();
  MiniGameCharacterController& controller = Controller(screen);
  MiniGameCharacter& spiker = *controller.spiker;
  ASSERT_GT(StepFramesUntil([&] { return controller.IsBallAction(); }, 600), 0);
  ASSERT_FALSE(screen.ballManager->CheckBallUpperNet());
  float ground = spiker.transform().position().y;
  HoldAction();
  StepFrames(1);
  ReleaseAction();
  StepFrames(1);
  EXPECT_TRUE(spiker.CanAttack());
  EXPECT_TRUE(spiker.CheckActionState(CharacterScript::ActionState::STANDARD));
  StepFrames(10);
  EXPECT_NEAR(spiker.transform().position().y, ground, 0.05f) << "no jump";

  HoldAction();
  ASSERT_GT(StepFramesUntil([&] { return TossDropsAboveTheNet(screen); }, 120), 0);
  ReleaseAction();
  StepFrames(2);
  EXPECT_TRUE(spiker.CheckActionState(CharacterScript::ActionState::SPIKE));
  EXPECT_GT(StepFramesUntil([&] { return spiker.HasSpiked(); }, 120), 0);
}

// Without a tap the ball falls to the floor: the game ends two seconds later with the least
// reward.
TEST_F(Scene_MiniGameTest, AMissedBallEndsWithFiftyPoints) {
  int before = GameSaveData::GetHavePoint();
  Scene_MiniGame& screen = Enter();
  screen.ClickStartButton();
  ASSERT_GT(StepFramesUntil([&] { return screen.IsBallDropState(); }, 900), 0);
  EXPECT_FALSE(Ball(screen).IsValid());
  int dropFrames = StepFramesUntil([&] { return screen.IsResult(); }, 300);
  EXPECT_NEAR(dropFrames, 120, 2);
  EXPECT_EQ(screen.targetObj->GetPoint(), 0);
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + Scene_MiniGame::MIN_POINT);
}

// An hour after a game the lock dialog counts down each second, hides itself once five hours
// have passed, and the game can be started again.
TEST_F(Scene_MiniGameTest, TheLockDialogCountsDownAndLiftsAfterFiveHours) {
  engine::DateTime start = clock.Now().AddSeconds(-3600);
  MiniGameTime::SaveTime(start);
  Scene_MiniGame& screen = Enter();
  ASSERT_TRUE(screen.timeCheckDialog->activeSelf());
  EXPECT_FALSE(screen.startButton->activeSelf()) << "the lock covers the start button";
  EXPECT_EQ(screen.timeText->text(), "遊べるまであと04:00:00");
  SaveScreenshot("minigame-locked.png");
  clock.Advance(engine::TimeSpan::FromSeconds(1));
  StepSeconds(1.05);
  EXPECT_EQ(screen.timeText->text(), "遊べるまであと03:59:59");

  clock.SetNow(start.AddSeconds(Scene_MiniGame::PREF_MINIGAME_TIME_SPAN));
  StepSeconds(1.05);
  EXPECT_FALSE(screen.timeCheckDialog->activeSelf());
  EXPECT_TRUE(screen.startButton->activeSelf());
  screen.ClickStartButton();
  StepFrames(1);
  EXPECT_FALSE(screen.IsStartDialog());
  EXPECT_FALSE(screen.startDialog->activeSelf());
}

// A device clock moved back a day leaves the game locked for one span from the visit, not
// until the clock catches up.
TEST_F(Scene_MiniGameTest, AStartStoredInTheFutureLocksForOneSpanOnly) {
  MiniGameTime::SaveTime(clock.Now().AddSeconds(86400));
  Scene_MiniGame& screen = Enter();
  ASSERT_TRUE(screen.timeCheckDialog->activeSelf());
  EXPECT_EQ(screen.timeText->text(), "遊べるまであと05:00:00");
  clock.Advance(engine::TimeSpan::FromSeconds(Scene_MiniGame::PREF_MINIGAME_TIME_SPAN));
  StepSeconds(1.05);
  EXPECT_FALSE(screen.timeCheckDialog->activeSelf());
}

TEST_F(Scene_MiniGameTest, StartDuringTheFadeAndTheBackKey) {
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MINI_GAME);
  Manager().NextScene(Scene::MINI_GAME);
  StepFramesUntil([this] { return Manager().GetSceneObject(Scene::MINI_GAME) != nullptr; }, 600);
  auto* screen = Manager().GetSceneObject(Scene::MINI_GAME)->GetComponent<Scene_MiniGame>();
  ASSERT_TRUE(Manager().GetFadeFlg());
  screen->ClickStartButton();
  EXPECT_FALSE(Prefs().HasKey(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME)) << "ignored while the fade runs";
  StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
  EXPECT_TRUE(screen->IsStartDialog());

  PressBackKey();
  ASSERT_GT(StepFramesUntil([&] { return Manager().CheckNowScene(Scene::TITLE) && !Manager().GetFadeFlg(); }, 600), 0);
  EXPECT_EQ(Manager().GetSceneObject(Scene::MINI_GAME), nullptr) << "the screen is destroyed when left";
}

}  // namespace
