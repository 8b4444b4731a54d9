#include "online/profile/OnlineProfile.h"

#include "engine/prefs/PreferenceStore.h"
#include "online/OnlineHelpDialog.h"
#include "title/screen/TitleWidgets.h"

void OnlineProfile::ClickReturn() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (prefs.GetInt(Scene_Online::DEFINE_SIGN_UP, 0) == 0) {
    sceneOnline->ToTitle();
  } else if (prefs.GetInt(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1) == 1) {
    sceneOnline->ToMain(Scene_Online::LAYER_TIME);
  } else {
    sceneOnline->ToTitle();
  }
}

void OnlineProfile::Show() {
  OnlineLayer::Show();
  if (!sceneOnline || !sceneOnline->helpDialog) return;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (prefs.GetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 0) != 0) return;
  sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_PROFILE);
  Interactable(false);
  prefs.SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
}
