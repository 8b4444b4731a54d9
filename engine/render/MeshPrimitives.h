#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Ready-made meshes, centred on the origin, sized like the usual editor primitives.
class MeshPrimitives {
 public:
  static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Along y: `height` from end to end, the two hemispheres included.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // In the xz plane facing +y, `size` wide, split into `divisions` squares a side.
  static std::shared_ptr<Mesh> Plane(float size = 10.0f, int divisions = 10);
  // In the xy plane facing -z (towards a camera looking along +z), one unit square.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
