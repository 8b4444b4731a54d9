#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/sprite/ButtonReceiver.h"

namespace engine {

class TextRenderer;
class TouchScreenKeyboard;

// A screen-space text field whose content type is a whole number: every write, typed or set
// by code, keeps only a leading minus sign and decimal digits, then cuts the text to
// `characterLimit` characters (0: no limit). A click of the toolkit button on the object (added
// before the field, which becomes its receiver) opens the number-pad keyboard while the field
// is interactable; what is typed is shown in the label as it changes (the edit event), and the
// end-edit event comes when the keyboard closes by any means.
class IntegerInputField : public ButtonReceiver {
 public:
  using TextEvent = std::function<void(const std::string&)>;

  int characterLimit = 0;
  // The label that shows the text; may be unset.
  Ref<TextRenderer> textComponent;
  TextEvent onValueChanged;
  TextEvent onEndEdit;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

  const std::string& text() const { return text_; }
  // Applies the content rules; the edit event runs when the kept text differs.
  void SetText(std::string_view text);
  // The content rules on their own.
  std::string Filter(std::string_view text) const;

  bool isFocused() const { return keyboard_ != nullptr; }
  void ActivateInputField();
  void DeactivateInputField();

  void ButtonClick() override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowText();
  void EndEdit();

  std::string text_;
  bool interactable_ = true;
  std::shared_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace engine
