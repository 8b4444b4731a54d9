/*
 * Cuts a polygon into triangles by clipping ears from a ring of point indices. The 3D overload
 * flattens its points to 2D and passes them to the 2D one, which does the clipping. That works on
 * a counter-clockwise ring whatever the input's direction, and restores the winding at the end.
 * Indices refer to the caller's outline throughout.
 */
#include "framework/geometry/PolygonTriangulator.h"

#include <cmath>

namespace {

using engine::Vector2;

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Holds only for a counter-clockwise triangle, where an inside point is left of every edge.
bool InsideOrOnEdge(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// `ring` is counter-clockwise; the triangle (prev, cur, next) is an ear when it turns left
// and no other remaining point lies in it.
bool IsEar(const std::vector<Vector2>& pts, const std::vector<int>& ring, size_t i, float eps) {
  const size_t n = ring.size();
  const Vector2 a = pts[ring[(i + n - 1) % n]];
  const Vector2 b = pts[ring[i]];
  const Vector2 c = pts[ring[(i + 1) % n]];
  if (Cross(a, b, c) <= eps) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const Vector2 p = pts[ring[k]];
    // A repeated point sits exactly on a corner and would otherwise block the ear.
    if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
    if (InsideOrOnEdge(p, a, b, c)) return false;
  }
  return true;
}

// A point that adds no area (collinear with its neighbours), if any.
int FindFlat(const std::vector<Vector2>& pts, const std::vector<int>& ring, float eps) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const float c = Cross(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]);
    if (std::fabs(c) <= eps) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

float PolygonTriangulator::SignedArea2(const std::vector<Vector2>& outline) {
  float area = 0.0f;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = outline[(i + 1) % n];
    // Shoelace sum: the unit square taken counter-clockwise from (0,0) adds 0, 1, 1 and 0, giving
    // 2.
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::vector<int> PolygonTriangulator::Triangulate(const std::vector<Vector2>& outline) {
  std::vector<int> triangles;
  if (outline.size() < 3) return triangles;
  const float area = SignedArea2(outline);
  if (area == 0.0f) return triangles;
  const bool clockwise = area < 0.0f;
  // Scales with the area, so large and small outlines are judged alike; a doubled area of 2 gives
  // 2e-7.
  const float eps = std::fabs(area) * 1e-7f;

  std::vector<int> ring;
  for (size_t i = 0; i < outline.size(); ++i) ring.push_back(static_cast<int>(clockwise ? outline.size() - 1 - i : i));

  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      if (!IsEar(outline, ring, i, eps)) continue;
      const size_t n = ring.size();
      triangles.insert(triangles.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (clipped) continue;
    // Flat points go only when no ear is left. Each pass removes one index or returns, so the loop
    // ends.
    const int flat = FindFlat(outline, ring, eps);
    if (flat < 0) return triangles;  // not a simple polygon: keep what was clipped
    ring.erase(ring.begin() + flat);
  }
  if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > eps) {
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  }
  if (clockwise) {
    // A clockwise triangle 0, 1, 2 was clipped as 1, 0, 2 in some rotation; swapping two indices
    // turns it back.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
  }
  return triangles;
}

std::vector<int> PolygonTriangulator::Triangulate(const std::vector<engine::Vector3>& outline) {
  // Newell's normal picks the plane the outline lies in.
  engine::Vector3 normal{0, 0, 0};
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const engine::Vector3 a = outline[i];
    const engine::Vector3 b = outline[(i + 1) % n];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
  std::vector<Vector2> flat;
  flat.reserve(outline.size());
  for (const engine::Vector3& p : outline) {
    // Drops the axis where the normal is largest, which leaves the widest view of the outline and
    // avoids a sliver.
    if (az >= ax && az >= ay) {
      flat.push_back({p.x, p.y});
    } else if (ay >= ax) {
      // z comes before x so that the flat area has the same sign as normal.y.
      flat.push_back({p.z, p.x});
    } else {
      flat.push_back({p.y, p.z});
    }
  }
  return Triangulate(flat);
}
