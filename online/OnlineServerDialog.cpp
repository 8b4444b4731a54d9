/*
 * Shows one of three server notices and passes the player's choice to the screen. Show lights the
 * backdrop at once and pops the panel in after a delay; Hide drops the backdrop at once and
 * switches the panels off after the shrink. dialogType links the two halves.
 */
#include "online/OnlineServerDialog.h"

#include "engine/device/DeviceServices.h"
#include "engine/sprite/RichLabel.h"
#include "framework/core/Define.h"
#include "online/OnlinePopup.h"
#include "online/Scene_Online.h"
#include "framework/widgets/TitleWidgets.h"

void OnlineServerDialog::Show(DIALOG_TYPE type, const std::string& text) {
  dialogType = type;
  if (type == DIALOG_TYPE::SERVER_MESSAGE && message) message->SetText(text);
  if (type == DIALOG_TYPE::SERVER_ERROR && error) error->SetText(text);
  if (Frame) Frame->SetActive(true);
  Invoke("ShowInvoke", online_popup::SWITCH_DELAY, [this] { ShowInvoke(); });
}

void OnlineServerDialog::ShowInvoke() {
  // The type is read when the delay ends, so a later Show decides which panel opens.
  auto& panel = dialog[static_cast<int>(dialogType)];
  if (!panel) return;
  panel->SetActive(true);
  online_popup::PopIn(*panel);
}

void OnlineServerDialog::Hide() {
  if (auto& panel = dialog[static_cast<int>(dialogType)]) online_popup::PopOut(*panel);
  // IsShow turns false here, while the panel is still shrinking.
  if (Frame) Frame->SetActive(false);
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
}

void OnlineServerDialog::HideInvoke() {
  for (auto& panel : dialog) {
    if (panel) panel->SetActive(false);
  }
}

void OnlineServerDialog::ToStart() {
  PlayButtonSound();
  if (sceneOnline) sceneOnline->ToStart();
  Hide();
}

void OnlineServerDialog::ToTitle() {
  PlayButtonSound();
  if (sceneOnline) sceneOnline->ToTitle();
  Hide();
}

void OnlineServerDialog::ToMarket() {
  PlayButtonSound();
  // The store opens without a Hide, so the notice is still there when the player returns.
  engine::DeviceServices::Current().urlOpener().Open(Define::StoreUrl());
}

void OnlineServerDialog::ClickHide() {
  PlayButtonSound();
  Hide();
}
