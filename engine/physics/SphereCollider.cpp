/*
 * Builds the sphere's Bullet shape, with a negative radius taken as 0.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 s) const {
  // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5. The floor keeps a zero
  // scale from making an empty shape.
  float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return std::make_unique<btSphereShape>(std::max(radius_ * scale, 1e-4f));
}

}  // namespace engine
