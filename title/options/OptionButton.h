#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "title/options/OptionDialog.h"

// The options button a screen places: a pulsing hint bubble for its first 15 s, and a fresh
// options dialog built from its template at every press.
class OptionButton : public engine::Component {
 public:
  static constexpr float POP_FADE_TIME = 2.0f;
  static constexpr float POP_FADE_DELAY = 13.0f;
  static constexpr const char* DIALOG_TEMPLATE = "OptionDialog";

  void Awake() override { PopAnimation(); }
  void OnDisable() override { DestroyPop(); }

  void OpenDialog();
  void Close();
  void PopAnimation();
  void DestroyPop();

  OptionDialog* Dialog() const { return dialog.get(); }

  // Scene data.
  std::string dialogTemplate = DIALOG_TEMPLATE;
  engine::Ref<engine::GameObject> dialogAnchor;
  engine::Ref<engine::GameObject> pop_auto;

 private:
  engine::Ref<OptionDialog> dialog;
};
