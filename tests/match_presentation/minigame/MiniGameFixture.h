#pragma once
#include <memory>

#include "data/save/GameSaveData.h"
#include "engine/datetime/ManualClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "match/ball/BallManager.h"
#include "match/controller/ControllerManager.h"
#include "match_presentation/minigame/MiniGameBall.h"
#include "match_presentation/minigame/MiniGameCharacterController.h"
#include "match_presentation/minigame/MiniGameResult.h"
#include "match_presentation/minigame/MiniGameTarget.h"
#include "match_presentation/minigame/Scene_MiniGame.h"
#include "support/MatchFixture.h"

namespace minigame_testing {

// The program on its title with a device clock that moves only when told; Enter then goes to
// the mini-game the way the title's button does.
class MiniGameFixture : public match_testing::MatchFixture {
 protected:
  using Scene = SceneManager::SceneType;

  engine::ManualClock clock{engine::DateTime(2026, 12, 27, 12, 0, 0, 0, engine::DateTimeKind::Local)};
  engine::DeviceClock::Scoped clockScope{clock};

  Scene_MiniGame& Enter() {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MINI_GAME);
    Manager().NextScene(Scene::MINI_GAME);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
    engine::GameObject* screen = Manager().GetSceneObject(Scene::MINI_GAME);
    EXPECT_NE(screen, nullptr);
    return *screen->GetComponent<Scene_MiniGame>();
  }

  // The right half of the screen is the action control.
  void HoldAction() { input_->FingerDown(0, {600, 300}); }
  void ReleaseAction() { input_->FingerUp(0, {600, 300}); }

  // Where a player taps for a spike: the toss has peaked and drops towards the spiker, still
  // above the net's border (below it the match's attack is a soft one).
  bool TossDropsAboveTheNet(Scene_MiniGame& s) {
    return Ball(s).rigid->velocity().y < 0.0f && s.ballManager->CheckBallUpperNet();
  }

  engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
  MiniGameCharacterController& Controller(Scene_MiniGame& s) { return *s.miniGameCharacterController; }
  MiniGameBall& Ball(Scene_MiniGame& s) { return *static_cast<MiniGameBall*>(s.ballManager->GetBall()); }
};

}  // namespace minigame_testing
