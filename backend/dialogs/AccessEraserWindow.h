#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/ClippedSprite.h"

// Shows only the part of a sliding caption that lies inside the access frame's window, so the
// pair of captions reads as one marquee instead of two copies, one cut at the frame's edge.
// The window is centred on the caption's parent, `halfWidth` to each side.
class AccessEraserWindow : public engine::Component {
 public:
  engine::Ref<engine::ClippedSprite> picture;
  float halfWidth = 0.0f;

  void LateUpdate() override;
};
