#pragma once
#include <string>

#include "data/school/SchoolData.h"
#include "engine/sprite/IntegerInputField.h"
#include "engine/sprite/InterfaceButton.h"
#include "engine/sprite/TextRenderer.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfileUser.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {

// The online screen on the registration layer, with readers of the form and its keys.
class ProfileFixture : public OnlineFixture {
 protected:
  // The team store's cache outlives a program; a new run reads the teams from its own store.
  void SetUp() override {
    SchoolData::Unload();
    OnlineFixture::SetUp();
    // The lobby's own first help would hold the form after a registration.
    SetPref(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
  }
  using DataType = SchoolData::DataType;
  using DIALOG = OnlineEditableDialog::DIALOG_TYPE;

  OnlineProfile& Profile() { return *Online().onlineProfile; }
  OnlineProfileUser& Form() { return *Profile().profileUser; }
  OnlineEditableDialog& Dialog() { return *Online().editableDialog; }
  OnlineUserData& My() { return *Online().myData; }
  std::string Shown(engine::Ref<engine::TextRenderer>& label) { return label ? label->text() : "<none>"; }
  bool DialogShows(DIALOG page) {
    return Dialog().IsShow() && Dialog().dialogType == page && Dialog().dialog[static_cast<int>(page)]->activeSelf();
  }
  // A player who never registered enters; the shell routes to this layer at once.
  void EnterUnregistered() {
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    SetPref(Scene_Online::DEFINE_OPEN_RANKING, 0);
    Enter();
    Settle();
  }
  // The layer opened again in a registration state, as the shell's switch does.
  void Reopen(int signUp, int changeWeekSignUp, Scene_Online::STATE_TYPE before = Scene_Online::STATE_TYPE::NONE) {
    SetPref(Scene_Online::DEFINE_SIGN_UP, signUp);
    SetPref(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, changeWeekSignUp);
    Online().StateType = before;
    Online().ToProfile();
    Seconds(1.0f);
  }
  static ReturnData Reply(RESULT result) {
    ReturnData data;
    data.result = result;
    return data;
  }
};

}  // namespace online_testing
