#pragma once
#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"

namespace testing_support {

// Tells a click through the object's toolkit button, as a completed press does, so a walk goes
// the same way to the handler as a finger; false when the object is missing or has no button.
inline bool ClickButton(engine::GameObject* object) {
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return false;
  button->Click();
  return true;
}

}  // namespace testing_support
