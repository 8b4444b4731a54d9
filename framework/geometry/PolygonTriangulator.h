#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Ear-clipping triangulation of a simple polygon given as its outline in order.
// Every triangle winds the same way round as the outline, so a mirrored outline gives
// triangles facing the other way. Collinear and repeated points are allowed; an outline
// that is not simple (self-crossing) gives as many triangles as could be clipped.
class PolygonTriangulator {
 public:
  // Three indices into `outline` per triangle; empty for fewer than 3 points or no area.
  static std::vector<int> Triangulate(const std::vector<engine::Vector2>& outline);
  // A flat outline in 3D: projected onto the plane of its two widest axes first.
  static std::vector<int> Triangulate(const std::vector<engine::Vector3>& outline);
  // Twice the signed area: positive when the outline runs counter-clockwise.
  static float SignedArea2(const std::vector<engine::Vector2>& outline);
};
