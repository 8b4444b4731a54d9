/*
 * Rewrites the switch's label from its flag on every update.
 */
#include "backend/dialogs/OnlineDebugAccessFailed.h"

#include "engine/sprite/RichLabel.h"

void OnlineDebugAccessFailed::Update() {
  if (text) text->SetText(DebugFailedFlg ? "通信失敗：ON" : "通信失敗：OFF");
}
