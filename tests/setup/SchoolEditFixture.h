#pragma once
#include <gtest/gtest.h>

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "framework/dialogs/Scene_Help.h"
#include "tests/setup/SetupFixture.h"

namespace setup_testing {

// The setup screens' fixture with what the school editor's walks add: typing into a field on
// its keyboard and entering the editor for an own slot.
class SchoolEditFixture : public SetupFixture {
 protected:
  void TearDown() override {
    GameSaveData::isEditSchoolData = false;
    SetupFixture::TearDown();
    // The team records are cached for the run; the next test's program has a store of its own.
    SchoolData::Unload();
  }

  // Taps the field and confirms `text` on the keyboard it opens.
  void Type(const engine::GameObject& field, const std::string& text) {
    TapObject(field);
    auto keyboard = engine::TouchScreenKeyboard::Visible();
    ASSERT_TRUE(keyboard) << field.name();
    keyboard->SetText(text);
    keyboard->Confirm();
    Step(2);
  }
  void Type(const std::string& path, const std::string& text) { Type(Find(path), text); }
  // The team slot screen in SCHOOL_EDIT mode with own slot `slot` chosen, then the editor; the
  // editor's first-time help is closed as a player would.
  void EnterEditor(int slot) {
    Enter(Mode::SCHOOL_EDIT, Scene::SCHOOL_EDIT_SELECT);
    SchoolData::SetSelectSchoolNo(slot, 2);
    ChangeTo(Scene::SCHOOL_EDIT);
    Step(5);
    if (auto help = Scene_Help::Instance(); help && help->IsOpen()) {
      Step(40);
      help->CloseHelp();
      Step(40);
    }
  }
  bool DialogOpen() { return DM::Instance() && DM::Instance()->IsOpen(); }
  bool AtScreen(Scene scene) { return Manager().GetNowScene() == scene && !Manager().GetFadeFlg(); }
};

}  // namespace setup_testing
