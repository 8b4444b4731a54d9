/*
 * Runs the whole headless game against the live test server, with the test driving every frame.
 * SetUp resets the server through the base fixture, writes the data folder's settings, builds the
 * program and steps it to the title. A test then changes screens with Go and touches them with
 * Tap; both end in program steps, and waiting is done by StepUntil. The managers are process-wide,
 * so TearDown destroys the program first and then resets the static state it used.
 */
#pragma once
// The program as main() builds it, its data folder's settings naming the shared server. Each
// frame waits a little so the server's answers come within the client's fixed-step watchdog.
#include <chrono>
#include "engine/core/BuildPaths.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/screens/SceneManager.h"
#include "online/profile/OnlineUserData.h"
#include "support/ServerFixture.h"

namespace quorvel_test {

class ProgramServerTest : public ServerTest {
 protected:
  using Scene = SceneManager::SceneType;

  void SetUp() override {
    ServerTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it must be checked
    // here before the settings are used.
    if (IsSkipped() || HasFatalFailure()) return;
    auto settings = LoadServerSettings();
    ASSERT_TRUE(settings);
    dir_ = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "server" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder outlives the test, so data saved by an earlier run is cleared. It is named by the
    // test alone, without its suite, so parallel tests on this fixture need different names.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    nlohmann::json store = {{"mode", "server"}, {"serverUrl", settings->serverUrl}, {"appId", settings->appId}};
    // The temporary stream closes at the end of this statement, so the settings are complete on
    // disk before the program is built.
    std::ofstream(dir_ / "datastore.json") << store.dump();
    unsetenv("QUORVEL_DATASTORE_MODE");
    OnlineUserData::ResetStatics();
    auto options = quorvel::CommandLine::Parse({"--headless", "--seed", "3", "--data-dir", dir_.string()});
    ASSERT_EQ(options.error, "");
    program_ = std::make_unique<quorvel::Program>(options);
    program_->Start();
    // The title's own clock request ends before anything else may ask the client.
    ASSERT_TRUE(StepUntil([] {
      return SceneManager::Instance() && SceneManager::Instance()->GetSceneObject(Scene::TITLE) &&
             !SceneManager::Instance()->GetFadeFlg() && !CloudNetwork::Instance()->GetAccessFlg();
    }));
  }
  void TearDown() override {
    program_.reset();
    FrameworkHooks::Reset();
    CAC::ResetLookups();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::SINGLE;
    engine::TouchScreenKeyboard::Reset();
    InputFieldCustom::ResetStatics();
    OnlineUserData::ResetStatics();
    engine::Log::SetEnabled(true);
  }

  // Steps before it asks, so a condition that already holds still costs one frame. The default
  // limit of 1800 frames sleeps at least 3.6 seconds in all before giving false.
  bool StepUntil(const std::function<bool()>& done, int limit = 60 * 30) {
    for (int frame = 0; frame < limit; ++frame) {
      program_->Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // A tap at a point of the design frame, whose centre is the world origin.
  void Tap(float x, float y) {
    // Tap(-100, 50) lands at x 275 and y 717 plus the banner strip. Press and release each get
    // their own step, so the game sees the finger down for a frame.
    program_->input().FingerDown(0, {x + 375.0f, y + 667.0f + static_cast<float>(quorvel::Program::BannerStrip())});
    program_->Step();
    program_->input().FingerUp(0, {x + 375.0f, y + 667.0f + static_cast<float>(quorvel::Program::BannerStrip())});
    program_->Step();
  }
  bool Idle() {
    return StepUntil([] { return !CloudNetwork::Instance()->GetAccessFlg() && !SceneManager::Instance()->GetFadeFlg(); });
  }
  void Go(Scene scene) {
    SceneManager::Instance()->NextScene(scene);
    ASSERT_TRUE(StepUntil([scene] { return SceneManager::Instance()->CheckNowScene(scene) && !SceneManager::Instance()->GetFadeFlg(); }));
    // The condition is never true, so this simply runs ten frames and its false result is ignored.
    // They let a request made in the screen's first frames raise the access flag before Idle looks
    // for it.
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(Idle());
    StepUntil([] { return false; }, 10);
  }

  std::filesystem::path dir_;
  std::unique_ptr<quorvel::Program> program_;
};

}  // namespace quorvel_test
