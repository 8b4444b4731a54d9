/*
 * Decides when to ask for a store rating and handles the answer. Show filters and counts the
 * requests, ShowDialog opens the message dialog, and its two buttons lead to OpenStore or
 * ReviewLater. The counter and the visited flag are kept in the preferences, while isOpen lives
 * only in memory.
 */
#include "title/ReviewDialog.h"

#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/Define.h"
#include "framework/dialogs/DM.h"
#include "services/ads/HouseAdManager.h"

namespace {
engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
}  // namespace

std::string ReviewDialog::FlagKey() { return SAVE_REVIEW_FLG + std::to_string(Define::REVIEW_VERSION_NO); }

std::string ReviewDialog::CountKey() { return SAVE_REVIEW_COUNT + std::to_string(Define::REVIEW_VERSION_NO); }

void ReviewDialog::Show() {
  // Returning here or at the next two checks leaves the counter untouched, so such a request does
  // not use up a step towards the prompt.
  if (auto house = HouseAdManager::Instance(); house && house->CheckShowLineFriendRegister()) return;
  auto dialog = DM::Instance();
  if (dialog && dialog->IsOpen()) return;
  if (Prefs().GetInt(FlagKey(), 0) != 0) return;
  int count = Prefs().GetInt(CountKey(), 0) + 1;
  Prefs().SetInt(CountKey(), count);
  // Saved before the prompt is decided, so the count advances even when ShowDialog finds no dialog
  // manager.
  Prefs().Save();
  if (count == FIRST_INTERVAL || count % SECOND_INTERVAL == 0) ShowDialog();
}

bool ReviewDialog::IsOpen() {
  if (isOpen) return true;
  auto house = HouseAdManager::Instance();
  return house && house->IsShowNative();
}

std::string ReviewDialog::DialogText() {
  if (Define::IsEnglishLanguage()) {
    return std::string("If you enjoy playing ") + Define::APP_NAME_EN + ",\nplease take a moment\nto rate the app.\n" +
           "Thank you for your support!";
  }
  return std::string("<color=#FFFF00FF>") + Define::APP_NAME_JP + "を\nプレイしていただき\nありがとうございます！</color>\n\n" +
         "アプリを楽しいと思って\nいただけましたら、\n評価をお願いします！";
}

void ReviewDialog::ShowDialog() {
  auto dialog = DM::Instance();
  if (!dialog) return;
  using P = DM::PARAM_LIST;
  bool english = Define::IsEnglishLanguage();
  // Labels and callbacks pair up by position: the first button runs OpenStore, the second
  // ReviewLater.
  dialog->OpenDialog({P::DIALOG_TEXT, DialogText(), P::CHAR_SIZE, 7.0f, P::BUTTON_TEXT,
                      english ? DM::List({"Rate now", "Not now"}) : DM::List({"今すぐ評価", "あとで"}), P::CALL_BACK,
                      DM::List(std::vector<DM::CallBack>{OpenStore, ReviewLater}), P::BUTTON_CHAR_SIZE, 280.0f,
                      P::SHOW_BACK_FADE, true, P::DIALOG_SIZE_W, 630.0f, P::DIALOG_SIZE_H, 500.0f});
  isOpen = true;
}

void ReviewDialog::OpenStore() {
  engine::DeviceServices::Current().urlOpener().Open(Define::URL_ANDROID_STORE());
  // Set once the store is opened, whether or not a rating follows; Show then stays silent for this
  // review version.
  Prefs().SetInt(FlagKey(), 1);
  Prefs().Save();
  isOpen = false;
}

// Leaves the flag unset, so a later count can prompt again.
void ReviewDialog::ReviewLater() { isOpen = false; }
