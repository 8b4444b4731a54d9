/*
 * Stores a box as centre and half size and derives its corners on demand; growing it goes through
 * the corners and back.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // Expects lo <= hi on each axis; otherwise an extent turns negative and Contains rejects every
  // point.
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // With x from -1 to 1, adding x = 3 gives corners -1 and 3, so centre 1 and extent 2. A default
  // box is a point at the origin, which therefore stays inside as it grows.
  void Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
