/*
 * Keeps the field's text, its label and an open on-screen keyboard in step. Text from code or from
 * the keyboard goes through the same filter before it is stored, shown and reported. While a
 * keyboard is held, the per-frame update pulls its text in, and closing it from either side ends
 * in one end-edit report.
 */
#include "engine/sprite/IntegerInputField.h"

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/sprite/TextRenderer.h"

namespace engine {

void IntegerInputField::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) DeactivateInputField();
}

std::string IntegerInputField::Filter(std::string_view text) const {
  std::string kept;
  for (char c : text) {
    // A minus counts as leading while nothing has been kept, so "a-5" gives "-5". It also uses up
    // the limit: "-1234" at limit 3 becomes "-12".
    const bool leadingMinus = c == '-' && kept.empty();
    if (leadingMinus || (c >= '0' && c <= '9')) kept.push_back(c);
  }
  if (characterLimit > 0 && static_cast<int>(kept.size()) > characterLimit) kept.resize(characterLimit);
  return kept;
}

void IntegerInputField::SetText(std::string_view text) {
  std::string kept = Filter(text);
  if (kept == text_) {
    ShowText();
    return;
  }
  text_ = std::move(kept);
  ShowText();
  if (onValueChanged) onValueChanged(text_);
}

void IntegerInputField::ShowText() {
  if (textComponent) textComponent->SetText(text_);
}

void IntegerInputField::ActivateInputField() {
  if (!interactable_ || keyboard_) return;
  keyboard_ = TouchScreenKeyboard::Open(text_, TouchScreenKeyboard::kNumberPad);
}

void IntegerInputField::DeactivateInputField() {
  if (!keyboard_) return;
  keyboard_->SetActive(false);
  EndEdit();
}

void IntegerInputField::EndEdit() {
  // Dropped before the event, so a handler already sees the field unfocused and may open it again.
  keyboard_.reset();
  if (onEndEdit) onEndEdit(text_);
}

void IntegerInputField::Awake() { ReceiveFromOwnButton(); }

void IntegerInputField::ButtonClick() { ActivateInputField(); }

void IntegerInputField::Update() {
  if (!keyboard_) return;
  // The keyboard holds what was typed; the field keeps only what its content type allows.
  if (keyboard_->text() != text_) {
    SetText(keyboard_->text());
    // A remaining difference means the filter dropped something; without writing it back, it would
    // be filtered again next frame.
    if (keyboard_->active() && keyboard_->text() != text_) keyboard_->SetText(text_);
  }
  if (!keyboard_->active()) EndEdit();
}

void IntegerInputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
