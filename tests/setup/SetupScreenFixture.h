#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/ProgramFixture.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/Scene_Help.h"
#include "framework/input/InputFieldCustom.h"

namespace setup_testing {

using Scene = SceneManager::SceneType;

// The program as main() builds it, driven through the setup screens by taps on their objects
// and typing on the on-screen keyboard, as a player would.
class SetupScreenFixture : public program_testing::ProgramFixture {
 protected:
  void TearDown() override {
    GameSaveData::isEditSchoolData = false;
    SchoolData::ResetSelectSchoolNo();
    ProgramFixture::TearDown();
  }

  // The object at `path` under the current screen.
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* found = CurrentScreen().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? *found : CurrentScreen();
  }
  // A tap on the object's world position; the wait keeps the buttons' press pause apart.
  void TapAt(engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    Tap(program_testing::ScreenPoint(p.x, p.y));
    Step(25);
  }
  void TapOn(const std::string& path) { TapAt(Find(path)); }
  // Taps a text field and confirms `text` on its keyboard.
  void Type(engine::GameObject& field, const std::string& text) {
    TapAt(field);
    auto keyboard = engine::TouchScreenKeyboard::Visible();
    ASSERT_TRUE(keyboard) << field.name();
    keyboard->SetText(text);
    keyboard->Confirm();
    Step(2);
  }
  void Type(const std::string& path, const std::string& text) { Type(Find(path), text); }
  bool DialogOpen() { return DM::Instance() && DM::Instance()->IsOpen(); }
  std::string DialogText() {
    auto* text = DM::Instance() ? DM::Instance()->GetDialogText() : nullptr;
    return text ? text->text() : "";
  }
  // The dialog's button `no`, or a touch anywhere for a dialog without buttons.
  void AnswerDialog(int no = 0) {
    ASSERT_TRUE(DialogOpen());
    Step(40);
    DM::Instance()->ClickButton(no);
    Step(40);
  }
  void WaitScreen(Scene scene) {
    ASSERT_TRUE(StepUntil([this, scene] { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }))
        << static_cast<int>(scene);
    Step(5);
  }
  void Shot(const std::string& name) {
    std::string path = std::string(QUORVEL_TEST_OUTPUT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(program->SaveScreenshot(path)) << path;
  }
  // Enters the school editor for own slot `slot` the way the team slot screen does.
  void EnterEditor(int slot) {
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::SCHOOL_EDIT;
    SchoolData::SetSelectSchoolNo(slot, 2);
    ChangeTo(Scene::SCHOOL_EDIT_SELECT);
    ChangeTo(Scene::SCHOOL_EDIT);
    Step(5);
    // The first visit ever shows the editor's help; the player closes it.
    if (auto help = Scene_Help::Instance(); help && help->IsOpen()) {
      Step(40);
      help->CloseHelp();
      Step(40);
    }
  }
};

}  // namespace setup_testing
