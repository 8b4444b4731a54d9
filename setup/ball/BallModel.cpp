/*
 * Builds the ball's mesh and colours it per vertex, so the seams need no texture.
 */
#include "setup/ball/BallModel.h"

#include <cmath>

#include "engine/render/MeshPrimitives.h"

namespace ball_model {
namespace {
constexpr float kSeam = 0.07f;

// Three seams round the ball, one about each axis.
bool OnSeam(engine::Vector3 p) {
  engine::Vector3 n = p.Normalized();
  // A component near 0 puts the vertex within about 4 degrees of the plane across that axis: (0.5,
  // 0, 0) is on a seam, a direction with 0.577 in all three is not.
  return std::fabs(n.x) < kSeam || std::fabs(n.y) < kSeam || std::fabs(n.z) < kSeam;
}
}  // namespace

std::shared_ptr<engine::Mesh> Make(const MaterialData& material) {
  std::shared_ptr<engine::Mesh> mesh = engine::MeshPrimitives::Sphere(0.5f, 32, 24);
  mesh->colors.resize(mesh->vertices.size());
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
    mesh->colors[i] = OnSeam(mesh->vertices[i]) ? material.subColor : material.color;
  return mesh;
}
}  // namespace ball_model
