#include "online/lobby/OnlineBattleDialog.h"

#include "online/OnlinePopup.h"

void OnlineBattleDialog::ShowFrame() {
  if (Frame) Frame->SetActive(true);
}

void OnlineBattleDialog::Hide() {
  if (auto& face = dialog[static_cast<int>(dialogType)]) online_popup::PopOut(*face);
  if (Frame) Frame->SetActive(false);
  Invoke("HideInvoke", online_popup::SWITCH_DELAY, [this] { HideInvoke(); });
}

void OnlineBattleDialog::HideInvoke() {
  for (auto& face : dialog) {
    if (face) face->SetActive(false);
  }
}
