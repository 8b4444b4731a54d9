/*
 * Clips a sliding caption to a fixed window by converting the window's edges into fractions of the
 * picture's width.
 */
#include "backend/dialogs/AccessEraserWindow.h"

#include "engine/core/GameObject.h"

void AccessEraserWindow::LateUpdate() {
  if (!picture) return;
  const engine::Rect local = picture->localRect();
  if (local.width <= 0.0f) return;
  const float x = transform().localPosition().x;
  // With width 400, local.x -200 and halfWidth 180, a caption at x 0 shows 0.05 to 0.95.
  const float from = (-halfWidth - x - local.x) / local.width;
  const float to = (halfWidth - x - local.x) / local.width;
  picture->SetClipRect({from, 0.0f, to - from, 1.0f});
}
