/*
 * Clamps a capsule's sizes and axis as they are set, marks the shape stale, and builds the
 * matching Bullet capsule for a given world scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::max(height, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 s) const {
  float a[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  float radial = std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
  float r = std::max(radius_ * radial, 1e-4f);
  // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 at scale 1 give a
  // cylinder of 1.
  float cylinder = std::max(height_ * a[direction_] - 2.0f * r, 0.0f);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

}  // namespace engine
