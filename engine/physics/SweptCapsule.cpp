/*
 * Compares a swept capsule with an object's single capsule by the squared distance between their
 * core segments, set against the sum of their radii. ClearOf looks along the swept axis, where the
 * moving capsule shrinks to a disc and its path to one segment; SunkInto measures in full space at
 * the start pose. A false from either means only that the claim was not shown, as for objects that
 * LoneCapsule turns down.
 */
#include "engine/physics/SweptCapsule.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace engine {

namespace {

// Squared distance between segments p0–p1 and q0–q1 (closest points by clamped parameters).
btScalar SegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  // Segments of almost no length are treated as points, which keeps a and e from being zero
  // divisors below.
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
  if (a <= SIMD_EPSILON) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      btScalar b = d1.dot(d2), denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and the clamping of t
      // corrects it. For (0,0)–(2,0) and (3,1)–(5,1), t comes out as -1.5 and is set to 0, s
      // becomes 1, and the squared distance is 2.
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

// The object's one capsule and where it is, or null.
const btCapsuleShape* LoneCapsule(const btCollisionObject& object, btTransform& pose) {
  const btCollisionShape* shape = object.getCollisionShape();
  pose = object.getWorldTransform();
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() != 1) return nullptr;
    pose = pose * compound->getChildTransform(0);
    shape = compound->getChildShape(0);
  }
  return shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE ? static_cast<const btCapsuleShape*>(shape) : nullptr;
}

}  // namespace

SweptCapsule::SweptCapsule(const btVector3& from, const btVector3& to, const btVector3& halfAxis, btScalar radius)
    : from_(from), travel_(to - from), halfAxis_(halfAxis), axis_(0, 0, 0), radius_(radius) {
  // Normalizing a zero half axis would divide by zero; a zero axis_ makes Flatten return its point
  // unchanged.
  if (halfAxis.length2() > SIMD_EPSILON) axis_ = halfAxis.normalized();
}

btVector3 SweptCapsule::Flatten(const btVector3& p) const { return p - axis_ * axis_.dot(p); }

bool SweptCapsule::ClearOf(const btCollisionObject& object, btScalar until, btScalar slack) const {
  btTransform pose;
  const btCapsuleShape* capsule = LoneCapsule(object, pose);
  if (!capsule) return false;
  // The half height leaves out the round caps, so this reaches the end of the core segment; the
  // radius covers the rest.
  btVector3 half = pose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  // Slack widens the reach here and narrows the depth in SunkInto: radii 0.5 and 0.3 with slack
  // 0.1 need a gap above 0.8 + 0.1 = 0.9 to be clear, but below 0.7 to be sunk.
  btScalar reach = radius_ + capsule->getRadius() + slack;
  btScalar gap2 = SegmentDistance2(Flatten(from_), Flatten(from_ + travel_ * until), Flatten(pose.getOrigin() - half),
                                   Flatten(pose.getOrigin() + half));
  return gap2 > reach * reach;
}

bool SweptCapsule::SunkInto(const btCollisionObject& object, btScalar slack) const {
  btTransform pose;
  const btCapsuleShape* capsule = LoneCapsule(object, pose);
  if (!capsule) return false;
  btVector3 half = pose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  btScalar depth = radius_ + capsule->getRadius() - slack;
  // Squaring would hide the sign: a depth of -0.2 would pass as 0.04 and could report touching
  // cores as sunk.
  if (depth <= 0) return false;
  btScalar gap2 = SegmentDistance2(from_ - halfAxis_, from_ + halfAxis_, pose.getOrigin() - half, pose.getOrigin() + half);
  return gap2 < depth * depth;
}

}  // namespace engine
