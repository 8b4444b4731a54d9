/*
 * Builds a Bullet triangle shape from indexed vertices, with the scale baked into the points. New
 * mesh data replaces the old and then reports a shape change; building copies the usable triangles
 * into a Bullet mesh, which the finished shape owns.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The Bullet mesh shape reads its triangles from the mesh it was built on; this keeps them together.
class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  // The base takes the raw pointer before the member takes ownership; the move leaves the mesh at
  // the same address.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 s) const {
  auto mesh = std::make_unique<btTriangleMesh>();
  int skipped = 0;
  auto inRange = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices_.size(); };
  auto at = [&](int i) {
    Vector3 v = vertices_[static_cast<std::size_t>(i)];
    return btVector3(v.x * s.x, v.y * s.y, v.z * s.z);
  };
  // Whole triples only: with 7 indices t takes 0 and 3, and the seventh is left over.
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    if (!inRange(a) || !inRange(b) || !inRange(c)) {
      ++skipped;
      continue;
    }
    // The last argument has Bullet share a vertex already added at the same point.
    mesh->addTriangle(at(a), at(b), at(c), true);
  }
  if (skipped > 0 || triangles_.size() % 3 != 0) {
    Log::Write("Physics", "mesh collider on " + name() + ": " + std::to_string(skipped) +
                              " triangles with a bad index skipped, " +
                              std::to_string(triangles_.size() % 3) + " stray indices ignored");
  }
  // With no usable triangle there is no shape, so callers must accept null.
  if (mesh->getNumTriangles() == 0) return nullptr;
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
