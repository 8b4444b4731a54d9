/*
 * Lets a receiver attach itself to the Button on its own object, replacing that button's earlier
 * receiver.
 */
#include "engine/sprite/ButtonReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Button.h"

namespace engine {

void ButtonReceiver::ReceiveFromOwnButton() {
  if (Button* button = gameObject().GetComponent<Button>()) button->SetReceiver(this);
}

}  // namespace engine
