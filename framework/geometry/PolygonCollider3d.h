/*
 * Holds a polygon outline together with what was last built from it. Callers fill vertexPos, then
 * either set isCreateOnAwake before Awake or call Create, and read the results through the
 * getters.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
class MeshCollider;
}  // namespace engine

// Builds a flat mesh and a mesh collider from a polygon outline in the object's local space.
class PolygonCollider3d : public engine::Component {
 public:
  // Must match the numbering of CalcManager::AXIS, as values are cast across.
  enum class AXIS { X = 0, Y = 1, Z = 2 };

  void Awake() override;
  void Create(bool _reverseX = false, bool _reverseY = false);
  static engine::Vector3 PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot, AXIS _axis);

  // Needs at least three points in outline order; Create's mirror flags change them in place.
  std::vector<engine::Vector3> vertexPos;
  bool isCreateOnAwake = false;

  const std::vector<engine::Vector3>& VertexPosTemp() const { return vertexPosTemp; }
  // Null until a Create call has had enough vertices.
  const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }
  engine::MeshCollider* GetMeshCollider() const { return meshCollider.get(); }

 private:
  std::vector<engine::Vector3> vertexPosTemp;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::MeshCollider> meshCollider;
};
