#include "data/dressing/MeshSculptor.h"

#include <gtest/gtest.h>

#include "engine/render/MeshPrimitives.h"

namespace {

// Every triangle's corners as places and normals, in order, so two meshes can be compared
// whatever their vertex lists.
std::vector<engine::Vector3> Corners(const engine::Mesh& mesh, int subMesh) {
  std::vector<engine::Vector3> corners;
  for (int v : mesh.GetTriangles(subMesh)) {
    corners.push_back(mesh.vertices.at(static_cast<std::size_t>(v)));
    corners.push_back(mesh.normals.at(static_cast<std::size_t>(v)));
  }
  return corners;
}

}  // namespace

TEST(MeshSculptorTest, WeldingJoinsAPiecesPolesAndSeamButDrawsTheSameTrianglesAndKeepsPiecesApart) {
  const auto ball = engine::MeshPrimitives::Sphere(1.0f, 8, 4);
  auto sculpt = [&](bool weld) {
    MeshSculptor sculptor("Ball", 2, weld);
    // Two pieces at the same place in different sub-meshes, as a trim over a shirt can be.
    for (int s : {0, 1}) sculptor.Add(s, *ball, {0.3f, 0.2f, 0.4f}, {0, 1, 0});
    return sculptor.Finish();
  };
  const auto plain = sculpt(false), welded = sculpt(true);
  EXPECT_EQ(plain->vertices.size(), 2 * ball->vertices.size());
  // Eight sides and four rows: three rings of eight and the two poles, per piece.
  EXPECT_EQ(welded->vertices.size(), 2u * (3 * 8 + 2));
  // The same triangles, corner by corner, up to the rounding that tells a seam's two ends apart.
  for (int s : {0, 1}) {
    SCOPED_TRACE(s);
    const std::vector<engine::Vector3> got = Corners(*welded, s), want = Corners(*plain, s);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_LT((got[i] - want[i]).Magnitude(), 1e-5f) << i;
  }
  // A sub-mesh's vertices are its own, so each can be painted its own colour.
  const std::vector<int> first = welded->UsedVertices(0), second = welded->UsedVertices(1);
  EXPECT_LT(first.back(), second.front());
}
