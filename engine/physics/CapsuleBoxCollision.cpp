#include "engine/physics/CapsuleBoxCollision.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Gaps this close count as equal: a capsule lying flat on a face, or two equally deep ends.
constexpr btScalar kFlatTolerance = 1e-4f;
// A segment closer than this to the shrunk box is inside it: the gap gives no direction.
constexpr btScalar kInsideGap = 1e-5f;

// A point of the segment, seen from the point of the shrunk box nearest it.
struct Sight {
  btVector3 box;     // the nearest point of the shrunk box
  btVector3 offset;  // from there to the segment's point
  btScalar gap;  // the offset's length
};

// The capsule's segment a + t·d (t in 0..1) in the box's frame, and the box shrunk by its margin.
struct Segment {
  btVector3 a;
  btVector3 d;
  btVector3 half;

  btVector3 At(btScalar t) const { return a + d * t; }
  btVector3 Nearest(const btVector3& p) const {
    return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
            std::clamp(p.z(), -half.z(), half.z())};
  }
  Sight SightAt(btScalar t) const {
    btVector3 p = At(t);
    btVector3 q = Nearest(p);
    btVector3 offset = p - q;
    return {q, offset, offset.length()};
  }
};

// Where along the segment its gap to the box is least: the ends of the stretch of least gap
// (the same t unless the segment lies flat), what is seen from the box there, and the least gap.
struct Stretch {
  btScalar first = 0;
  btScalar last = 0;
  btScalar gap = 0;
  Sight atFirst;
  Sight atLast;
};

// The least gap among the candidates, and the first and last of those within tolerance of it.
Stretch Least(const Segment& s, const btScalar* candidates, std::size_t count) {
  std::array<Sight, 15> sights;
  Stretch best;
  best.gap = BT_LARGE_FLOAT;
  for (std::size_t k = 0; k < count; ++k) {
    sights[k] = s.SightAt(candidates[k]);
    best.gap = std::min(best.gap, sights[k].gap);
  }
  best.first = 1;
  for (std::size_t k = 0; k < count; ++k) {
    if (sights[k].gap > best.gap + kFlatTolerance) continue;
    if (candidates[k] <= best.first) {
      best.first = candidates[k];
      best.atFirst = sights[k];
    }
    if (candidates[k] >= best.last) {
      best.last = candidates[k];
      best.atLast = sights[k];
    }
  }
  return best;
}

// The one axis the segment runs along, or -1 when it has a component on two or none.
int SoleAxis(const btVector3& d) {
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    if (axis >= 0) return -1;
    axis = i;
  }
  return axis;
}

// A segment along one box axis (a player standing upright over a level face) keeps its place
// on the other two, which then add nothing to the general search's slopes and cut nothing.
// Unless it crosses one of its own axis's face planes, that search has the two ends and one
// piece between them: the same candidates worked out the same way (a repeated end left out),
// so the same stretch.
bool ClosestAlongAxis(const Segment& s, int i, Stretch& out) {
  if (std::fabs(s.d[i]) < SIMD_EPSILON) return false;
  for (btScalar side : {-1.0f, 1.0f}) {
    btScalar t = (side * s.half[i] - s.a[i]) / s.d[i];
    if (t > 0 && t < 1) return false;
  }
  std::array<btScalar, 3> candidates{0, 1, 0};
  std::size_t count = 2;
  btScalar mid = s.a[i] + s.d[i] * 0.5f;
  if (std::fabs(mid) > s.half[i]) {
    btScalar face = mid > 0 ? s.half[i] : -s.half[i];
    btScalar slope = s.d[i] * s.d[i];
    btScalar offset = s.d[i] * (s.a[i] - face);
    if (slope > SIMD_EPSILON) {
      btScalar least = std::clamp(-offset / slope, 0.0f, 1.0f);
      if (least > 0 && least < 1) candidates[count++] = least;  // at an end it only repeats that end
    }
  }
  out = Least(s, candidates.data(), count);
  return true;
}

// The squared gap is convex along the segment and quadratic between the points where the
// segment crosses the box's face planes; the least of each piece's minima is the segment's.
Stretch Closest(const Segment& s) {
  Stretch along;
  int sole = SoleAxis(s.d);
  if (sole >= 0 && ClosestAlongAxis(s, sole, along)) return along;
  std::array<btScalar, 8> cuts{0, 1};
  std::size_t n = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(s.d[i]) < SIMD_EPSILON) continue;
    for (btScalar side : {-1.0f, 1.0f}) {
      btScalar t = (side * s.half[i] - s.a[i]) / s.d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  // At most eight cuts: an insertion sort (std::sort's own trips gcc's bounds warning here).
  for (std::size_t k = 1; k < n; ++k) {
    for (std::size_t j = k; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  }
  std::array<btScalar, 15> candidates;
  std::size_t count = 0;
  for (std::size_t k = 0; k < n; ++k) {
    candidates[count++] = cuts[k];
    if (k + 1 == n || cuts[k + 1] <= cuts[k]) continue;
    // Between two cuts each axis is either inside the box or outside one fixed face.
    btVector3 mid = s.At((cuts[k] + cuts[k + 1]) * 0.5f);
    btScalar slope = 0, offset = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(mid[i]) <= s.half[i]) continue;
      btScalar face = mid[i] > 0 ? s.half[i] : -s.half[i];
      slope += s.d[i] * s.d[i];
      offset += s.d[i] * (s.a[i] - face);
    }
    if (slope > SIMD_EPSILON) candidates[count++] = std::clamp(-offset / slope, cuts[k], cuts[k + 1]);
  }
  return Least(s, candidates.data(), count);
}

// One contact in the box's frame: the normal out of the box, the point on its rounded surface
// and the signed gap (negative when overlapping).
struct LocalContact {
  btVector3 normal;
  btVector3 point;
  btScalar depth;
};

LocalContact Touch(const Sight& sight, btScalar radius, btScalar margin) {
  btVector3 normal = sight.offset;
  normal /= sight.gap;
  return {normal, sight.box + normal * margin, sight.gap - radius - margin};
}

// The segment reaches into the shrunk box: it leaves through the face it needs to travel least
// for, from its end that lies deepest behind that face (both ends when they lie equally deep).
int PushOut(const Segment& s, btScalar radius, btScalar margin, std::array<LocalContact, 2>& out) {
  btVector3 b = s.a + s.d;
  int axis = 0;
  btScalar side = 1, travel = BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) {
    for (btScalar face : {1.0f, -1.0f}) {
      btScalar need = s.half[i] - std::min(face * s.a[i], face * b[i]);
      if (need < travel) {
        travel = need;
        axis = i;
        side = face;
      }
    }
  }
  btVector3 normal(0, 0, 0);
  normal[axis] = side;
  int count = 0;
  for (const btVector3& end : {s.a, b}) {
    btScalar need = s.half[axis] - side * end[axis];
    if (need > travel + kFlatTolerance) continue;
    btVector3 point = s.Nearest(end);
    point[axis] = side * (s.half[axis] + margin);
    out[count++] = {normal, point, -(need + margin + radius)};
  }
  return count;
}

// The contacts of one pose, in the box's frame; returns how many (0 to 2).
int Contacts(const Segment& s, btScalar radius, btScalar margin, btScalar threshold, btScalar pointSpacing,
             std::array<LocalContact, 2>& out) {
  Stretch near = Closest(s);
  if (near.gap - radius - margin >= threshold) return 0;
  if (near.gap < kInsideGap) return PushOut(s, radius, margin, out);
  out[0] = Touch(near.atFirst, radius, margin);
  if (near.last == near.first || (near.last - near.first) * s.d.length() <= pointSpacing) return 1;
  out[1] = Touch(near.atLast, radius, margin);
  return 2;
}

// A box standing square to the world (the court's) turns nothing: its frame differs from the
// world's by a move alone, and multiplying by its basis would only add products with ones and zeros.
bool Square(const btTransform& pose) { return pose.getBasis() == btMatrix3x3::getIdentity(); }

btTransform InFrame(const btTransform& frame, bool square, const btTransform& pose) {
  if (!square) return frame.inverseTimes(pose);
  return btTransform(pose.getBasis(), pose.getOrigin() - frame.getOrigin());
}

}  // namespace

struct CapsuleBoxCollision::CreateFunc : btCollisionAlgorithmCreateFunc {
  explicit CreateFunc(bool swapped) { m_swapped = swapped; }

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxCollision));
    return new (memory) CapsuleBoxCollision(nullptr, ci, body0, body1, m_swapped);
  }
};

void CapsuleBoxCollision::Register(btCollisionDispatcher& dispatcher) {
  static CreateFunc capsuleFirst(false);
  static CreateFunc boxFirst(true);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
}

CapsuleBoxCollision::CapsuleBoxCollision(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), manifold_(manifold), swapped_(swapped) {
  const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
  const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
  // The manifold always holds the capsule first: normals on the box are then normals on B.
  if (!manifold_ && m_dispatcher->needsCollision(capsule, box)) {
    manifold_ = m_dispatcher->getNewManifold(capsule, box);
    ownManifold_ = true;
  }
}

CapsuleBoxCollision::~CapsuleBoxCollision() {
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxCollision::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& boxPose = boxWrap->getWorldTransform();
  bool square = Square(boxPose);
  btTransform relative = InFrame(boxPose, square, capsuleWrap->getWorldTransform());
  btVector3 axis(0, 0, 0);
  axis[capsule->getUpAxis()] = capsule->getHalfHeight();
  // A box thinner than twice its margin has no core left on that axis (not a negative one).
  btVector3 core = box->getHalfExtentsWithoutMargin();
  core.setMax(btVector3(0, 0, 0));
  Segment segment{relative(-axis), relative.getBasis() * axis * 2, core};

  result->setPersistentManifold(manifold_);
  btScalar threshold = manifold_->getContactBreakingThreshold();
  std::array<LocalContact, 2> found;
  int count = Contacts(segment, capsule->getRadius(), box->getMargin(), threshold, threshold, found);
  for (int i = 0; i < count; ++i) {
    const LocalContact& c = found[i];
    if (square) {
      result->addContactPoint(c.normal, c.point + boxPose.getOrigin(), c.depth);
    } else {
      result->addContactPoint(boxPose.getBasis() * c.normal, boxPose(c.point), c.depth);
    }
  }
  if (ownManifold_ && manifold_->getNumContacts()) result->refreshContactPoints();
}

btScalar CapsuleBoxCollision::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                                    btManifoldResult*) {
  return 1;  // the world sweeps fast bodies itself
}

void CapsuleBoxCollision::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
}

}  // namespace engine
