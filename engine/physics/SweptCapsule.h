#pragma once
#include <LinearMath/btVector3.h>

class btCollisionObject;

namespace engine {

// A capsule (or a sphere, with no half axis) swept along a straight line, as a cast sends it:
// tells, without a convex cast, when it cannot come near an object made of one capsule. Both are
// looked at from along the swept capsule's axis: seen so, nothing lies closer than it is, so a
// gap found there is a gap at least as wide in space.
class SweptCapsule {
 public:
  SweptCapsule(const btVector3& from, const btVector3& to, const btVector3& halfAxis, btScalar radius);

  // The object is one capsule (a capsule, or a compound of one) that the sweep stays more than
  // slack away from over the fractions 0..until of its travel. Anything else is never clear.
  bool ClearOf(const btCollisionObject& object, btScalar until, btScalar slack) const;
  // The object is one capsule that the swept one already sinks more than slack into at the start.
  bool SunkInto(const btCollisionObject& object, btScalar slack) const;

 private:
  btVector3 Flatten(const btVector3& p) const;

  btVector3 from_;
  btVector3 travel_;
  btVector3 halfAxis_;
  btVector3 axis_;  // unit, or zero for a sphere (nothing is flattened)
  btScalar radius_;
};

}  // namespace engine
