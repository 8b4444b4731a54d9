#include "framework/geometry/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;

float TriangleArea2(const std::vector<Vector2>& p, int a, int b, int c) {
  return (p[b].x - p[a].x) * (p[c].y - p[a].y) - (p[b].y - p[a].y) * (p[c].x - p[a].x);
}

// Every triangle winds as the outline does, none is degenerate, and together they cover
// exactly the outline's area.
void ExpectCovers(const std::vector<Vector2>& outline, size_t expectedTriangles) {
  const std::vector<int> tris = PolygonTriangulator::Triangulate(outline);
  ASSERT_EQ(tris.size(), expectedTriangles * 3);
  const float outlineArea = PolygonTriangulator::SignedArea2(outline);
  float sum = 0.0f;
  for (size_t t = 0; t < tris.size(); t += 3) {
    const float area = TriangleArea2(outline, tris[t], tris[t + 1], tris[t + 2]);
    EXPECT_GT(area * outlineArea, 0.0f) << "triangle " << t / 3 << " winds the wrong way";
    sum += area;
  }
  EXPECT_NEAR(sum, outlineArea, 1e-4f * std::fabs(outlineArea));
}

std::vector<Vector2> Reversed(std::vector<Vector2> v) { return {v.rbegin(), v.rend()}; }

TEST(PolygonTriangulatorTest, ConvexOutlinesInEitherWinding) {
  const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ExpectCovers(square, 2);
  ExpectCovers(Reversed(square), 2);
  std::vector<Vector2> hexagon;
  for (int i = 0; i < 6; ++i) hexagon.push_back({std::cos(i * 1.0471976f), std::sin(i * 1.0471976f)});
  ExpectCovers(hexagon, 4);
  ExpectCovers(Reversed(hexagon), 4);
}

TEST(PolygonTriangulatorTest, ConcaveOutlinesNeverFillTheirNotches) {
  // An L, an arrow head whose reflex vertex comes first, and a U with a deep slot.
  const std::vector<Vector2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<Vector2> arrow{{0, 0.5f}, {-1, 2}, {0, -2}, {1, 2}};
  const std::vector<Vector2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (const auto& outline : {ell, arrow, u}) {
    ExpectCovers(outline, outline.size() - 2);
    ExpectCovers(Reversed(outline), outline.size() - 2);
  }
}

TEST(PolygonTriangulatorTest, CollinearPointsAndDegenerateOutlines) {
  // A midpoint on an edge adds no triangle of its own area.
  const std::vector<Vector2> withMidpoint{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  const std::vector<int> tris = PolygonTriangulator::Triangulate(withMidpoint);
  float sum = 0.0f;
  for (size_t t = 0; t < tris.size(); t += 3) sum += TriangleArea2(withMidpoint, tris[t], tris[t + 1], tris[t + 2]);
  EXPECT_NEAR(sum, 8.0f, 1e-5f);

  EXPECT_TRUE(PolygonTriangulator::Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(PolygonTriangulatorTest, OutlinesInThe3dPlanes) {
  // The same L in the x-z plane gives the same number of triangles.
  const std::vector<engine::Vector3> ell{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
  EXPECT_EQ(PolygonTriangulator::Triangulate(ell).size(), 12u);
}

}  // namespace
