/*
 * Keeps value and size within 0 to 1 and, after each change to either, moves and scales the handle
 * to match.
 */
#include "engine/sprite/ScrollBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void ScrollBar::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  PlaceHandle();
}

void ScrollBar::SetSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  PlaceHandle();
}

void ScrollBar::PlaceHandle() {
  if (!handle) return;
  Transform& t = handle->transform();
  const float handleLength = trackLength * size_;
  const float travel = trackLength - handleLength;
  Vector3 at = t.localPosition();
  // A track of 400 at size 0.25 gives a handle of 100 and a travel of 300, so y runs from 150 at
  // value 0 to -150 at value 1.
  at.y = travel * (0.5f - value_);
  t.SetLocalPosition(at);
  Vector3 scale = t.localScale();
  scale.y = size_;
  t.SetLocalScale(scale);
}

}  // namespace engine
