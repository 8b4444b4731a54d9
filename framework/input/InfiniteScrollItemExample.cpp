#include "framework/input/InfiniteScrollItemExample.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"

// Looked up on each call: pooled items are copies, and a stored reference would still point
// at the original item's mesh.
void InfiniteScrollItemExample::SetText(const std::string& text) {
  if (auto* mesh = gameObject().GetComponentInChildren<engine::TextMesh>(true)) mesh->SetText(text);
}
