/*
 * Passes clicks on to listeners while interactable, and on a change of state switches the sibling
 * button and recolours the sprite.
 */
#include "engine/sprite/InterfaceButton.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/Sprite.h"

namespace engine {

void InterfaceButton::SetInteractable(bool on) {
  // Repeating a disable would save the tinted colour as the base and darken it again, 0.6 to 0.36.
  if (on == interactable_) return;
  interactable_ = on;
  if (auto* button = gameObject().GetComponent<Button>()) button->SetEnabled(on);
  ApplyTint();
}

void InterfaceButton::ApplyTint() {
  auto* sprite = gameObject().GetComponent<Sprite>();
  if (!sprite) return;
  if (interactable_) {
    sprite->SetColor(baseColor_);
    return;
  }
  // Saved at the moment of disabling; enabling puts this colour back over any set in between.
  baseColor_ = sprite->color();
  const Color& t = disabledTint;
  sprite->SetColor({baseColor_.r * t.r, baseColor_.g * t.g, baseColor_.b * t.b, baseColor_.a * t.a});
}

void InterfaceButton::Awake() { ReceiveFromOwnButton(); }

void InterfaceButton::ButtonClick() {
  if (!interactable_) return;
  // A listener may destroy or disable the button: run a copy.
  std::vector<Listener> listeners = listeners_;
  for (auto& listener : listeners) listener();
}

}  // namespace engine
