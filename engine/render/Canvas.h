#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Image;

// What drawables draw with. The renderer hands one to each drawable, already set up for the
// camera that sees it: corners are in world space and the canvas projects them.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Draws the `source` rectangle (in pixels of `image`, y down) onto the quad whose corners are
  // given in world space in the order top-left, top-right, bottom-right, bottom-left.
  virtual void DrawImage(const Image& image, Rect source, const std::array<Vector3, 4>& corners, Color tint) = 0;
  // Fills the quad with a flat colour.
  virtual void FillQuad(const std::array<Vector3, 4>& corners, Color color) = 0;
};

}  // namespace engine
