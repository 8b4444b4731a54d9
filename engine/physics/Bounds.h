/*
 * Stores a box as centre and full size, halving the size whenever corners are needed for the point
 * and overlap tests.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space: a collider's extent.
struct Bounds {
  Vector3 center;
  Vector3 size;

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Boxes overlap only if their ranges meet on all three axes; sharing just a face counts.
  bool Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
};

}  // namespace engine
