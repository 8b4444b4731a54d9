#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <string>
#include <vector>

#include "data/save/GameSaveData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "tests/app/ProgramFixture.h"
#include "tournament/screen/Scene_Tournament.h"

namespace tournament_testing {

namespace fs = std::filesystem;
using Kind = engine::RecordingAudioBackend::Kind;

// The program as main() builds it, moved on to the tournament screen, whose rival fetch is left
// unanswered so that the screen stays as built: a test puts on it the pieces it looks at.
class TournamentFixture : public program_testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Scene_Tournament::rivalFetch = [](std::function<void(ReturnData)>) {};
    Launch();
    ChangeTo(program_testing::Scene::TOURNAMENT);
    Rec().Clear();
  }

  void TearDown() override {
    Scene_Tournament::rivalFetch = nullptr;
    ProgramFixture::TearDown();
  }

  using TournamentType = GameSaveData::TournamentType;

  engine::GameObject& Screen() { return CurrentScreen(); }
  // A template built on the screen, as the screen's own scene data would hold it.
  template <class T>
  T& Build(const char* name) {
    engine::GameObject* built = program->engine().templates().Instantiate(name, &Screen());
    EXPECT_NE(built, nullptr) << name;
    return *built->GetComponent<T>();
  }

  void Seconds(float seconds) { Step(Frames(seconds)); }
  // Steps until `seconds` of game time have passed since Mark().
  void Mark() { mark = Now(); }
  void At(float seconds) {
    while (Now() - mark < seconds - 0.5f / 60.0f) Step();
  }
  float mark = 0.0f;
  static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  float Now() const { return engine::Time::GameTime(); }

  // Finger 0 on the middle of the screen for one frame, then lifted.
  void Touch() { Tap(program_testing::ScreenPoint(0, 0)); }
  void Hold() { program->input().FingerDown(0, program_testing::ScreenPoint(0, 0)); }
  void Release() { program->input().FingerUp(0, program_testing::ScreenPoint(0, 0)); }

  engine::RecordingAudioBackend& Rec() {
    return *program->engine().GetSystem<engine::AudioSystem>()->recording();
  }
  int Plays(std::string_view source) { return Rec().CountOf(Kind::Play, source); }
  std::vector<engine::RecordingAudioBackend::Event> PlaysOf(std::string_view source) {
    std::vector<engine::RecordingAudioBackend::Event> plays;
    for (const auto& e : Rec().EventsOf(source))
      if (e.kind == Kind::Play) plays.push_back(e);
    return plays;
  }

  // Written where the build keeps its test artifacts; the path is returned for a look.
  std::string Shot(const std::string& name) {
    fs::path dir = fs::path(engine::BuildPaths::BinaryDir()) / "test-artifacts" / "tournament";
    fs::create_directories(dir);
    std::string path = (dir / name).string();
    EXPECT_TRUE(program->SaveScreenshot(path));
    return path;
  }
};

}  // namespace tournament_testing
