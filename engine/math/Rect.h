/*
 * Describes a rectangle by one corner and a size, and derives the other edges and the centre from
 * them.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle from its minimum corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The maximum edges are excluded, so a point on the border of two adjoining rectangles belongs
  // to one of them; zero width or height contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
