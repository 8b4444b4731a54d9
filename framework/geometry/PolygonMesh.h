#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

// The render side of a polygon collider: a flat mesh handed to the object's mesh filter.
// Kept in its own unit because the render and physics bounds types cannot meet in one.
class PolygonMesh {
 public:
  // A mesh of these vertices and triangles with normals and bounds recomputed; the object's
  // mesh filter, when it has one, takes it.
  static std::shared_ptr<engine::Mesh> Build(engine::GameObject& object, std::string name,
                                             const std::vector<engine::Vector3>& vertices,
                                             const std::vector<int>& triangles);
};
