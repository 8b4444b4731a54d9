#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

// Anti-aliased flat shapes painted into an Image (pixel coordinates, y down), blended "over"
// with straight alpha. What the generated art is drawn with.
class ImagePainter {
 public:
  static Image Blank(int width, int height);

  // A rounded rectangle filled with a vertical gradient from `top` to `bottom`.
  static void FillRoundedRect(Image& image, Rect rect, float radius, Color top, Color bottom);
  static void FillRoundedRect(Image& image, Rect rect, float radius, Color color) {
    FillRoundedRect(image, rect, radius, color, color);
  }
  static void FillCircle(Image& image, Vector2 center, float radius, Color color);
  static void StrokeCircle(Image& image, Vector2 center, float radius, float thickness, Color color);
  // A closed polygon (any winding, even-odd fill).
  static void FillPolygon(Image& image, const std::vector<Vector2>& points, Color color);
  static void Line(Image& image, Vector2 a, Vector2 b, float thickness, Color color);

  // Blends an alpha coverage bitmap in `color` with its top-left corner at (x, y).
  static void BlendCoverage(Image& image, const uint8_t* coverage, int width, int height, int x, int y, Color color);
  static void BlendPixel(Image& image, int x, int y, Color color, float coverage);
  // `source`'s alpha in `color` laid "over" at every offset within `radius` of (x, y), as that
  // many composites of it would (an outline around text), in one pass.
  static void Spread(Image& image, const Image& source, int x, int y, int radius, Color color);
  // `source` "over" the image with its top-left at (x, y).
  static void Composite(Image& image, const Image& source, int x, int y);
};

}  // namespace engine
