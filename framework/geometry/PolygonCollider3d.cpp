/*
 * Turns the outline in vertexPos into triangles, then gives the same vertices and triangles to a
 * render mesh and to a new mesh collider. Create can run from Awake or be called later by other
 * code.
 */
#include "framework/geometry/PolygonCollider3d.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "framework/geometry/CalcManager.h"
#include "framework/geometry/PolygonMesh.h"
#include "framework/geometry/PolygonTriangulator.h"

void PolygonCollider3d::Awake() {
  if (isCreateOnAwake) Create();
}

void PolygonCollider3d::Create(bool _reverseX, bool _reverseY) {
  if (vertexPos.size() < 3) {
    engine::Log::Write("PolygonCollider3d", "There is not enough number of vertices.");
    return;
  }
  // Mirrors vertexPos itself, so a second Create with the same flag flips it back. One mirrored
  // axis reverses the winding and the facing; two keep it.
  for (engine::Vector3& v : vertexPos) {
    if (_reverseX) v.x = -v.x;
    if (_reverseY) v.y = -v.y;
  }
  vertexPosTemp = vertexPos;
  const std::vector<int> triangles = PolygonTriangulator::Triangulate(vertexPosTemp);
  mesh = PolygonMesh::Build(gameObject(), "Polygon Collider", vertexPosTemp, triangles);
  meshCollider = gameObject().AddComponent<engine::MeshCollider>();
  meshCollider->SetMesh(vertexPosTemp, triangles);
}

engine::Vector3 PolygonCollider3d::PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot,
                                                 AXIS _axis) {
  // The cast holds because both enums number X, Y and Z from 0 to 2.
  return CalcManager::PosRotation2D(_pos, _center, _rot, static_cast<CalcManager::AXIS>(_axis));
}
