#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/FrameworkSetup.h"
#include "framework/screens/LoadingManager.h"
#include "framework/screens/SceneManager.h"
#include "framework/core/StateBaseClass.h"

namespace framework_testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine with the framework's scenes registered, the pause mask cleared and every
// service hook removed; the back key is driven by `backKey`.
class FrameworkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    engine::Random::Seed(7);
    RegisterFrameworkScenes(engine_);
    input_ = engine_.AddSystem(std::make_unique<engine::Input>());
  }
  void TearDown() override {
    FrameworkHooks::Reset();
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    engine::Log::SetEnabled(true);
  }

  void Step(int frames = 1) { engine_.StepFrames(frames, kFrame); }
  // Steps until `done` holds; returns the frames stepped, or -1 after `limit` frames.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (done()) return i;
    }
    return -1;
  }
  void PressBackKey() {
    input_->PressKey(engine::KeyCode::Escape);
    Step();
    input_->ReleaseKey(engine::KeyCode::Escape);
    Step();
  }

  SceneManager& Manager() { return *SceneManager::Instance(); }
  LoadingManager& Loading() { return *Manager().GetLoadingManager(); }
  // Runs a whole change: until the fade has ended.
  void FinishChange() { ASSERT_GT(StepUntil([this] { return !Manager().GetFadeFlg(); }), 0); }

  engine::Engine engine_;
  engine::Input* input_ = nullptr;
};

}  // namespace framework_testing
