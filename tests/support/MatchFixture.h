#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/GameDataSetup.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/points/PointGetTemplates.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/FrameworkSetup.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/screen/MatchSetup.h"
#include "match/screen/Scene_MainGame.h"

namespace match_testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// A headless program: the engine with the systems the program adds, the game registered the
// way the program registers it, a memory preference store and a seeded random source. It
// starts through the splash to the title; StartMatch then enters the match screen as the
// setup screens do, by the screen manager.
//
// Later match tests reuse it: set the save data (mode, sets, points, court) before StartMatch,
// put doubles for managers not built yet through `contextHook`, step fixed game time, and
// read the referee, the court and the score.
class MatchFixture : public ::testing::Test {
 protected:
  static constexpr int kDesignWidth = 750;
  static constexpr int kDesignHeight = 1334;

  void SetUp() override {
    ResetProcessState();
    engine::Random::Seed(seed);
    // As the program does: sound files are optional, so their absence is not news.
    engine::Log::SetTagEnabled("Audio", false);
    BuildProgram();
    engine_.LoadSceneNow(kFirstSceneName);
    ASSERT_GT(StepFramesUntil(
                  [this] {
                    auto* manager = engine_.FindObjectOfType<SceneManager>();
                    return manager && manager->GetSceneObject(SceneManager::SceneType::TITLE) && !manager->GetFadeFlg();
                  },
                  900),
              0)
        << "the title was never reached";
  }

  void TearDown() override {
    Scene_MainGame::contextHook = nullptr;
    ResetProcessState();
    engine::Log::SetTagEnabled("Audio", true);
    engine::Log::SetEnabled(true);
    CatalogueQueries::Reset();
  }

  // What the program's start adds to the engine and registers (app/Application::Run).
  void BuildProgram() {
    // Frames are drawn only when a test asks for a picture, so long matches run fast.
    render_ = engine_.AddSystem(std::make_unique<engine::RenderSystem>(
        engine_, std::make_unique<engine::NullBackend>(kDesignWidth, kDesignHeight)));
    input_ = engine_.AddSystem(std::make_unique<engine::Input>());
    input_->SetScreenSize(kDesignWidth, kDesignHeight);
    engine_.AddSystem(std::make_unique<engine::AudioSystem>(engine_, std::make_unique<engine::RecordingAudioBackend>()));
    engine::TweenSystem::Of(engine_);
    engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    std::shared_ptr<CatalogueData> gameData = GameDataSetup::LoadAll();
    MatchSetup::Register(engine_);
    RegisterFrameworkScenes(engine_, [gameData](engine::GameObject& main) {
      GameDataSetup::BuildManagers(main, std::move(*gameData));
    });
    RegisterPointGetTemplates(engine_);
  }

  // Enters the match screen through the screen manager and waits for its fade to end.
  Scene_MainGame& StartMatch() {
    Manager().NextScene(SceneManager::SceneType::MAIN_GAME);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
    engine::GameObject* screen = Manager().GetSceneObject(SceneManager::SceneType::MAIN_GAME);
    EXPECT_NE(screen, nullptr);
    return *screen->GetComponent<Scene_MainGame>();
  }

  void StepFrames(int frames) { engine_.StepFrames(frames, kFrame); }
  // Steps the frames that `seconds` of unpaused time take.
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
  // Frames stepped until `done` holds, or -1 after `limit` frames.
  int StepFramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      StepFrames(1);
      if (done()) return i;
    }
    return -1;
  }

  void PressBackKey() {
    input_->PressKey(engine::KeyCode::Escape);
    StepFrames(1);
    input_->ReleaseKey(engine::KeyCode::Escape);
    StepFrames(1);
  }

  SceneManager& Manager() { return *SceneManager::Instance(); }
  MainGameManager& Referee() { return *MainGameManager::Instance(); }
  FieldManager& Field() { return *FieldManager::Instance(); }

  // Draws the frame now and writes it under build/test-artifacts/match/.
  std::string SaveScreenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(QUORVEL_TEST_OUTPUT_DIR) / "match";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    EXPECT_TRUE(render_->SaveScreenshot(path));
    return path;
  }

  uint64_t seed = 20261227;
  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped installedPrefs_{prefs_};
  engine::Engine engine_;
  engine::RenderSystem* render_ = nullptr;
  engine::Input* input_ = nullptr;

 private:
  static void ResetProcessState() {
    FrameworkHooks::Reset();
    CAC::ResetLookups();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    GameSaveData::ResetMemory();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
  }
};

}  // namespace match_testing
