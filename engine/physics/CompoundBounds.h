#pragma once
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine {

// A compound's world bounds as btCompoundShape::getAabb gives them, the same operations in the
// same order, without the virtual calls (the compound's margin among them): a teleported body
// asks for them every time it is turned. The compound must be a plain btCompoundShape.
class CompoundBounds : btCompoundShape {
 public:
  static void Get(const btCompoundShape& compound, const btTransform& pose, btVector3& lo, btVector3& hi);
};

}  // namespace engine
