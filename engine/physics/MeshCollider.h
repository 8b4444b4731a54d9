#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space (three indices per triangle). Meant for static
// scenery and kinematic bodies: two meshes never collide with each other, and a mesh gives a
// moving body no sensible inertia. Triangles with an index out of range are skipped and logged.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
