#pragma once
#include "online/OnlineLayer.h"

// The registration layer: where a team is registered for the week. So far it holds the layer
// protocol, the form's enabled switch and the return rule; the form itself comes with its own
// screen code.
class OnlineProfile : public OnlineLayer {
 public:
  OnlineProfile() : OnlineLayer(Scene_Online::STATE_TYPE::PROFILE) {}

  // On the first visit the registration help opens by itself, with the form disabled under it.
  void Show() override;
  // Enables or disables the form's controls (off while a help or a dialog covers the form).
  void Interactable(bool flg) { interactable_ = flg; }
  bool IsInteractable() const { return interactable_; }
  // The return button and the back key: at the first sign-up or while this week's registration
  // is missing, back to the title; otherwise to the lobby.
  void ClickReturn();

 private:
  bool interactable_ = true;
};
