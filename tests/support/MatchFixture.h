#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/screens/SceneManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match_screen/Scene_MainGame.h"
#include "match/team/MainCharacterManager.h"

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

  MatchFixture() : program_(MakeProgram(seed)), engine_(program_->engine()), input_(&program_->input()) {}

  void SetUp() override {
    program_->Start();
    ASSERT_GT(StepFramesUntil(
                  [this] {
                    auto* manager = engine_.FindObjectOfType<SceneManager>();
                    // The title's clock request has ended, as it has before its menu unlocks.
                    auto* network = engine_.FindObjectOfType<CloudNetwork>();
                    return manager && manager->GetSceneObject(SceneManager::SceneType::TITLE) && !manager->GetFadeFlg() &&
                           network && !network->GetAccessFlg();
                  },
                  900),
              0)
        << "the title was never reached";
  }

  void TearDown() override {
    Scene_MainGame::contextHook = nullptr;
    program_.reset();
    ResetProcessState();
    engine::Log::SetTagEnabled("Audio", true);
    engine::Log::SetEnabled(true);
    CatalogueQueries::Reset();
  }

  // The program exactly as main() builds it, headless (frames are drawn only when a test asks
  // for a picture, so long matches run fast), with its preferences in a fresh folder.
  static std::unique_ptr<quorvel::Program> MakeProgram(uint64_t seed) {
    ResetProcessState();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "match-data" /
                                (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir);
    quorvel::CommandLine options = quorvel::CommandLine::Parse({"--headless", "--seed", std::to_string(seed), "--data-dir", dir.string()});
    return std::make_unique<quorvel::Program>(options);
  }

  // Enters the match screen through the screen manager and waits for its fade to end.
  Scene_MainGame& StartMatch() {
    Manager().NextScene(SceneManager::SceneType::MAIN_GAME);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
    engine::GameObject* screen = Manager().GetSceneObject(SceneManager::SceneType::MAIN_GAME);
    EXPECT_NE(screen, nullptr);
    return *screen->GetComponent<Scene_MainGame>();
  }

  // Enters the match and steps until the first server waits at its place: the line-ups are set
  // (each side's libero in at the back centre) and nobody moves until the serve.
  Scene_MainGame& StartMatchToServe() {
    Scene_MainGame& screen = StartMatch();
    EXPECT_GT(StepFramesUntil([this] { return Referee().CheckGameState(MainGameManager::GameState::SERVE); }, 900), 0)
        << "the first server never reached its place";
    return screen;
  }

  void StepFrames(int frames) { engine_.StepFrames(frames, kFrame); }
  // Display frames as long as one match step, so that each runs exactly one step whatever the
  // phase of the step clock: input fed before a frame is read by the next frame's step.
  void StepMatchFrames(int frames) { engine_.StepFrames(frames, engine::Time::FixedDeltaTime()); }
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
    std::filesystem::path dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "match";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    EXPECT_TRUE(program_->SaveScreenshot(path));
    return path;
  }

  static constexpr uint64_t seed = 20261227;
  std::unique_ptr<quorvel::Program> program_;
  engine::Engine& engine_;
  engine::Input* input_ = nullptr;

 private:
  static void ResetProcessState() {
    FrameworkHooks::Reset();
    CAC::ResetLookups();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    GameSaveData::ResetMemory();
    SchoolData::ResetGeneratedTeams();
    SchoolData::ResetSelectSchoolNo();
    MainCharacterManager::isPlayer = {true, false};
  }
};

}  // namespace match_testing
