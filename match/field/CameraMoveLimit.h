#pragma once
#include "engine/math/Vector3.h"

// The area the match camera's view must stay inside: `viewSize` is what the camera sees at the
// court (x wide, y high), `gameShowSize` the area (x wide, z deep), `offset` how far the view
// is pulled back as a fraction of its height.
struct CameraMoveLimit {
  engine::Vector3 viewSize;
  engine::Vector3 gameShowSize;

  bool IsOut(engine::Vector3 p, float offset) const;
  // `p` moved back inside, on each axis that is out.
  engine::Vector3 Clamp(engine::Vector3 p, float offset) const;
};
