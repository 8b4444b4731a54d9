/*
 * Collects a path's way points as world positions and finds positions along the closed loop
 * through them. PointAt measures by distance and not by point count, so a walker keeps an even
 * speed however unevenly the points are spaced.
 */
#include "gacha/production/GachaCharaMovePath.h"

#include <algorithm>

std::vector<engine::Vector3> GachaCharaMovePath::GetPathPos() const {
  std::vector<engine::Vector3> points;
  for (const auto& point : path)
    if (point) points.push_back(point->transform().position());
  return points;
}

engine::Vector3 GachaCharaMovePath::PointAt(const std::vector<engine::Vector3>& points, float t,
                                            engine::Vector3* direction) {
  if (points.empty()) return {};
  // The run goes through every point and back to the first, so that the loop has no jump.
  std::vector<float> lengths;
  float total = 0.0f;
  std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    float length = engine::Vector3::Distance(points[i], points[(i + 1) % n]);
    lengths.push_back(length);
    total += length;
  }
  if (total <= 0.0f) return points[0];
  // Sides of 4, 3 and 5 make 12, so t = 0.5 is 6 along: 4 are used up on the first side and the
  // result lies 2/3 along the second.
  float along = std::clamp(t, 0.0f, 1.0f) * total;
  for (std::size_t i = 0; i < n; ++i) {
    // The last side takes whatever is left, so rounding cannot run past the end.
    if (along <= lengths[i] || i + 1 == n) {
      engine::Vector3 a = points[i];
      engine::Vector3 b = points[(i + 1) % n];
      if (direction) *direction = b - a;
      float share = lengths[i] > 0.0f ? std::min(along / lengths[i], 1.0f) : 0.0f;
      return a + (b - a) * share;
    }
    along -= lengths[i];
  }
  return points[0];
}
