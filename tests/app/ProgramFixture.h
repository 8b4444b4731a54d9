/*
 * Gives tests a running program to drive frame by frame. SetUp prepares an empty data folder and
 * clears static state, Launch starts the program and waits for a usable title screen, and the
 * helpers then step, tap or change screens. Launch must come before any of those helpers, since
 * the program does not exist until then. TearDown destroys the program and puts the shared statics
 * back for the next test.
 */
#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/screens/SceneManager.h"

namespace program_testing {

namespace fs = std::filesystem;
using Scene = SceneManager::SceneType;

// The design frame fills the screen above the banner's strip, its centre at the world origin.
inline engine::Vector2 ScreenPoint(float worldX, float worldY) {
  // World (0, 0) becomes x = 375 and y = 667 plus the strip, so a strip of 117 rows gives y = 784.
  return {worldX + 375.0f, worldY + 667.0f + static_cast<float>(quorvel::Program::BannerStrip())};
}

// The program built exactly as main() builds it, started headless into the title screen.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together keep tests with equal names in different suites out of each
    // other's folder.
    dir = fs::path(engine::BuildPaths::TestOutputDir()) / "program" / test->test_suite_name() / test->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::TouchScreenKeyboard::Reset();
    InputFieldCustom::ResetStatics();
  }
  void TearDown() override {
    // The program goes first, while the hooks and lookups it may still use are in place; nothing
    // it does on the way out can then undo the resets below.
    program.reset();
    FrameworkHooks::Reset();
    CAC::ResetLookups();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::SINGLE;
    engine::TouchScreenKeyboard::Reset();
    InputFieldCustom::ResetStatics();
    // Logging is switched on again in case the test turned it off.
    engine::Log::SetEnabled(true);
  }

  void Launch(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--seed", "3", "--data-dir", dir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    CommandLine options = CommandLine::Parse(args);
    // ASSERT leaves only Launch, not the calling test, which runs on unless it checks for the
    // failure itself.
    ASSERT_EQ(options.error, "");
    program = std::make_unique<quorvel::Program>(options);
    program->Start();
    ASSERT_TRUE(StepUntil([this] {
      auto* manager = program->engine().FindObjectOfType<SceneManager>();
      // The title's clock request has ended, as it has before its menu unlocks.
      auto* network = program->engine().FindObjectOfType<CloudNetwork>();
      // The title must exist, its fade must be over and the network must be idle; a tap sent
      // sooner could be lost.
      return manager && manager->GetSceneObject(Scene::TITLE) && !manager->GetFadeFlg() && network && !network->GetAccessFlg();
    }, 900));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) program->Step();
  }
  // Steps before it asks, so at least one frame passes even if the condition already holds. False
  // means that the limit ran out.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  // Press and release fall in separate frames, so the program sees the finger down before it sees
  // it lifted.
  void Tap(engine::Vector2 screen) {
    program->input().FingerDown(0, screen);
    Step();
    program->input().FingerUp(0, screen);
    Step();
  }
  SceneManager& Manager() { return *SceneManager::Instance(); }
  // Both pointers are used unchecked, so this needs a launched program and a current scene whose
  // object has been built.
  engine::GameObject& CurrentScreen() { return *Manager().GetSceneObject(Manager().GetNowScene()); }
  void ChangeTo(Scene scene) {
    Manager().NextScene(scene);
    // The scene number alone is not enough, since the fade may still be running when it changes.
    ASSERT_TRUE(StepUntil([this, scene] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }));
  }

  using CommandLine = quorvel::CommandLine;
  fs::path dir;
  std::unique_ptr<quorvel::Program> program;
};

}  // namespace program_testing
