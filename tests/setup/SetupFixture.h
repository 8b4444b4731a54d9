#pragma once
#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <string>

#include "../app/ProgramFixture.h"
#include "data/school/SchoolData.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "framework/dialogs/DM.h"
#include "setup/select/GameWatchingMode.h"

namespace setup_testing {

using program_testing::Scene;
using Mode = GameSaveData::MainGameMode;

// The program as main() builds it, driven through its real screens by taps on their buttons.
class SetupFixture : public program_testing::ProgramFixture {
 protected:
  void TearDown() override {
    ProgramFixture::TearDown();
    GameWatchingMode::Reset();
    SchoolData::ResetSelectSchoolNo();
  }

  // Enters a screen in a mode, as the title's buttons do.
  void Enter(Mode mode, Scene scene) {
    GameSaveData::SetSelectMainGameMode(mode);
    ChangeTo(scene);
  }
  // The object at `path` under the current screen's clone.
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* found = CurrentScreen().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  // A finger on the object's centre, lifted, and the button's release and message played out.
  void TapObject(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    Tap(program_testing::ScreenPoint(p.x, p.y));
    // The button ignores presses for 0.3 s after a click.
    Step(20);
  }
  void TapPath(const std::string& path) { TapObject(Find(path)); }
  // A finger drawn from one screen point to another over `frames` frames, lifted, then left to
  // coast and settle.
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 12) {
    program->input().FingerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(frames);
      program->input().FingerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Step();
    }
    program->input().FingerUp(0, to);
    Step(90);
  }
  static bool OnScreen(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return p.x > -330.0f && p.x < 330.0f;
  }
  void BackKey() {
    program->input().PressKey(engine::KeyCode::Escape);
    Step();
    program->input().ReleaseKey(engine::KeyCode::Escape);
    Step(4);
  }
  bool WaitFor(Scene scene) {
    return StepUntil([&] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); });
  }
  // The message dialog is up with this text.
  bool DialogShows(const std::string& text) {
    auto dialog = DM::Instance();
    return dialog && dialog->IsOpen() && dialog->GetDialogText() && dialog->GetDialogText()->text() == text;
  }
  void CloseDialog() {
    Tap(program_testing::ScreenPoint(-335, -607));
    Step(40);
  }
  void Shot(const std::string& name) {
    std::filesystem::path out = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "setup";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(program->SaveScreenshot((out / (name + ".png")).string()));
  }
  static int Pref(const std::string& key, int fallback = -99) {
    return engine::PreferenceStore::Current().GetInt(key, fallback);
  }
};

}  // namespace setup_testing
