/*
 * Looks up the text mesh once in Start, then rewrites its font and character sizes on every
 * Update.
 */
#include "framework/widgets/FontScalable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"

void FontScalable::Start() { tetxMesh = gameObject().GetComponent<engine::TextMesh>(); }

void FontScalable::Update() {
  if (!tetxMesh) return;
  const int size = std::max(12, tetxMesh->fontSize());
  tetxMesh->SetFontSize(size);
  // The product of both sizes stays at 12.8 * fontScale: font size 16 gives 0.8, font size 32
  // gives 0.4.
  tetxMesh->SetCharacterSize(12.8f / static_cast<float>(size) * fontScale);
}
