#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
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

  // Draws a quad whose corners each name their own texel (pixels of `image`, y down), in the
  // same corner order: for pieces cut out of a picture (radial fills, slices). A corner may
  // repeat to draw a triangle. Canvases that cannot map texels per corner draw the texels'
  // bounding rectangle.
  virtual void DrawImageQuad(const Image& image, const std::array<Vector2, 4>& texels,
                             const std::array<Vector3, 4>& corners, Color tint) {
    float x0 = texels[0].x, y0 = texels[0].y, x1 = x0, y1 = y0;
    for (const Vector2& t : texels) {
      x0 = t.x < x0 ? t.x : x0;
      y0 = t.y < y0 ? t.y : y0;
      x1 = t.x > x1 ? t.x : x1;
      y1 = t.y > y1 ? t.y : y1;
    }
    DrawImage(image, Rect(x0, y0, x1 - x0, y1 - y0), corners, tint);
  }
  // The camera being drawn for, so billboards can face it; null when there is none.
  virtual const Camera* camera() const { return nullptr; }
};

}  // namespace engine
