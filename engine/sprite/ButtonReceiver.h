#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component that hears a toolkit button's completed presses by a direct call: the button
// given it through `Button::SetReceiver` calls its `ButtonClick` and sends no message.
class ButtonReceiver : public Component {
 public:
  virtual void ButtonClick() = 0;

 protected:
  // Makes this the receiver of the toolkit button on the same object, when there is one.
  void ReceiveFromOwnButton();
};

}  // namespace engine
