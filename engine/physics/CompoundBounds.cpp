/*
 * Turns a compound's local box into the world box that encloses it at a given pose, moving the
 * centre by the pose and spreading the half extents over the world axes.
 */
#include "engine/physics/CompoundBounds.h"

namespace engine {

void CompoundBounds::Get(const btCompoundShape& compound, const btTransform& pose, btVector3& lo, btVector3& hi) {
  // Bullet keeps the local bounds to itself; a derived class may name them.
  const btVector3& localMin = compound.*(&CompoundBounds::m_localAabbMin);
  const btVector3& localMax = compound.*(&CompoundBounds::m_localAabbMax);
  btVector3 halfExtents = btScalar(0.5) * (localMax - localMin);
  btVector3 localCenter = btScalar(0.5) * (localMax + localMin);
  // With no children the box shrinks to the margin around the pose's origin.
  if (!compound.getNumChildShapes()) {
    halfExtents.setValue(0, 0, 0);
    localCenter.setValue(0, 0, 0);
  }
  btScalar margin = compound.btCompoundShape::getMargin();
  halfExtents += btVector3(margin, margin, margin);
  // Half extents (1, 2, 3) under a quarter turn about y become (3, 2, 1).
  btMatrix3x3 absBasis = pose.getBasis().absolute();
  btVector3 center = pose(localCenter);
  btVector3 extent = halfExtents.dot3(absBasis[0], absBasis[1], absBasis[2]);
  lo = center - extent;
  hi = center + extent;
}

}  // namespace engine
