/*
 * Handles a compound of one child against a box by running the child's own algorithm directly.
 * Registration installs creation functions for both orders, which make this algorithm for a
 * one-child compound without a tree and otherwise hand over to Bullet's. On a step, a changed
 * compound revision first remakes the child algorithm, then old contact points are refreshed, and
 * then the bounds decide: apart, the child algorithm is destroyed; touching, it is made if absent
 * and run. While it runs, the child's wrapper stands in for the compound's in the result.
 */
#include "engine/physics/OneChildCompoundCollision.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <new>

namespace engine {
namespace {

// The cast is unchecked: it relies on the caller passing the compound's side of the pair, which
// the swapped flag picks out.
const btCompoundShape& CompoundOf(const btCollisionObjectWrapper* wrap) {
  return *static_cast<const btCompoundShape*>(wrap->getCollisionShape());
}

// Bullet gives a compound its bounds tree by default, so one qualifies only when built without it.
bool HasOneChild(const btCollisionObjectWrapper* wrap) {
  const btCompoundShape& compound = CompoundOf(wrap);
  return compound.getNumChildShapes() == 1 && !compound.getDynamicAabbTree();
}

// Puts the child's wrapper in the compound's place in the result for the child's own algorithm,
// and the compound's back afterwards.
class ChildInResult {
 public:
  // The side is found by comparing collision objects, not from the swapped flag, because the
  // result keeps its own order of the two bodies.
  ChildInResult(btManifoldResult& result, const btCollisionObjectWrapper* compound, const btCollisionObjectWrapper* child)
      : result_(result), first_(result.getBody0Internal() == compound->getCollisionObject()) {
    if (first_) {
      saved_ = result.getBody0Wrap();
      result.setBody0Wrap(child);
      // No part number, and child index 0, the only child there is.
      result.setShapeIdentifiersA(-1, 0);
    } else {
      saved_ = result.getBody1Wrap();
      result.setBody1Wrap(child);
      result.setShapeIdentifiersB(-1, 0);
    }
  }
  // The child's wrapper is a local of the caller, so the result must stop pointing at it before it
  // goes out of scope.
  ~ChildInResult() {
    if (first_) {
      result_.setBody0Wrap(saved_);
    } else {
      result_.setBody1Wrap(saved_);
    }
  }
  ChildInResult(const ChildInResult&) = delete;
  ChildInResult& operator=(const ChildInResult&) = delete;

 private:
  btManifoldResult& result_;
  bool first_;
  const btCollisionObjectWrapper* saved_ = nullptr;
};

// The child's pose in the world. A child that does not turn on its body (a collider placed on it
// with no turn of its own, as most are) is moved alone: its basis is the body's, which
// multiplying by the identity would only rebuild from products with ones and zeros.
btTransform ChildPose(const btTransform& body, const btTransform& child) {
  // An exact comparison: a basis off by a rounding error takes the full product below, which gives
  // the same pose at more cost.
  if (child.getBasis() == btMatrix3x3::getIdentity()) return btTransform(body.getBasis(), body(child.getOrigin()));
  return body * child;
}

}  // namespace

struct OneChildCompoundCollision::CreateFunc : btCollisionAlgorithmCreateFunc {
  CreateFunc(bool swapped, btCollisionAlgorithmCreateFunc* general) : general(general) { m_swapped = swapped; }

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    // Decided when the pair's algorithm is created, on whichever body is the compound: the second
    // when swapped.
    if (!HasOneChild(m_swapped ? body1 : body0)) return general->CreateCollisionAlgorithm(ci, body0, body1);
    // The memory comes from the dispatcher because Bullet ends an algorithm by calling its
    // destructor and handing the memory back there; plain new would not match that.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OneChildCompoundCollision));
    return new (memory) OneChildCompoundCollision(ci, body0, body1, m_swapped);
  }

  // Not owned; it points at one of the static functions in Register.
  btCollisionAlgorithmCreateFunc* general;
};

void OneChildCompoundCollision::Register(btCollisionDispatcher& dispatcher) {
  // Static because the dispatcher stores only pointers to these. They hold no per-world state, so
  // several dispatchers can share them.
  static btCompoundCollisionAlgorithm::CreateFunc generalCompoundFirst;
  static btCompoundCollisionAlgorithm::SwappedCreateFunc generalBoxFirst;
  static CreateFunc compoundFirst(false, &generalCompoundFirst);
  static CreateFunc boxFirst(true, &generalBoxFirst);
  dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &compoundFirst);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &boxFirst);
}

OneChildCompoundCollision::OneChildCompoundCollision(const btCollisionAlgorithmConstructionInfo& ci,
                                                     const btCollisionObjectWrapper* body0,
                                                     const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
  const btCollisionObjectWrapper* compound = swapped ? body1 : body0;
  // Bullet raises this number when children are added or removed, which would leave the child
  // algorithm tied to an old shape.
  revision_ = CompoundOf(compound).getUpdateRevision();
  // Made at once with the compound's own pose, as Bullet's algorithm does; only the objects count.
  MakeChild(compound, swapped ? body0 : body1, compound->getWorldTransform());
}

OneChildCompoundCollision::~OneChildCompoundCollision() { DropChild(); }

void OneChildCompoundCollision::MakeChild(const btCollisionObjectWrapper* compound,
                                          const btCollisionObjectWrapper* other, const btTransform& childPose) {
  // This wrapper lives only for the lookup; processCollision builds a fresh one with the current
  // pose for each run.
  btCollisionObjectWrapper child(compound, CompoundOf(compound).getChildShape(0), compound->getCollisionObject(),
                                 childPose, -1, 0);
  child_ = m_dispatcher->findAlgorithm(&child, other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
}

// Does nothing when there is no child, so it can follow an earlier drop, as when the destructor
// runs after the bounds have parted.
void OneChildCompoundCollision::DropChild() {
  if (!child_) return;
  child_->~btCollisionAlgorithm();
  m_dispatcher->freeCollisionAlgorithm(child_);
  child_ = nullptr;
}

// Needs a child. Refreshing moves the kept points with the bodies and discards those that have
// drifted apart, before the child's run adds new ones.
void OneChildCompoundCollision::RefreshManifolds(btManifoldResult& result) {
  manifolds_.resize(0);
  child_->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i) {
    if (!manifolds_[i]->getNumContacts()) continue;
    result.setPersistentManifold(manifolds_[i]);
    result.refreshContactPoints();
    // Cleared so that the result is not left holding this manifold when the child's algorithm runs
    // with its own.
    result.setPersistentManifold(nullptr);
  }
}

void OneChildCompoundCollision::processCollision(const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1,
                                                 const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
  const btCollisionObjectWrapper* compound = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* other = swapped_ ? body0 : body1;
  const btCompoundShape& shape = CompoundOf(compound);
  if (shape.getUpdateRevision() != revision_) {
    DropChild();
    MakeChild(compound, other, compound->getWorldTransform());
    revision_ = shape.getUpdateRevision();
  }
  if (child_) RefreshManifolds(*result);

  // Read afresh on each call, since the body moves between steps while the revision stays the
  // same.
  btTransform childPose = ChildPose(compound->getWorldTransform(), shape.getChildTransform(0));
  btVector3 childMin, childMax, otherMin, otherMax;
  shape.getChildShape(0)->getAabb(childPose, childMin, childMax);
  other->getCollisionShape()->getAabb(other->getWorldTransform(), otherMin, otherMax);
  // Registered for contacts only, which ask for no reach beyond the bounds: Bullet's two bounds
  // tests are then one. Bounds apart, the child and its manifold go, as in Bullet.
  if (!TestAabbAgainstAabb2(childMin, childMax, otherMin, otherMax)) {
    DropChild();
    return;
  }
  // Missing here when an earlier step found the bounds apart and dropped it.
  if (!child_) MakeChild(compound, other, childPose);
  btCollisionObjectWrapper child(compound, shape.getChildShape(0), compound->getCollisionObject(), childPose, -1, 0);
  // Declared after the child's wrapper, so it is destroyed first and restores the compound while
  // that wrapper still exists.
  ChildInResult swap(*result, compound, &child);
  child_->processCollision(&child, other, dispatchInfo, result);
}

btScalar OneChildCompoundCollision::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                          const btDispatcherInfo&, btManifoldResult*) {
  // A fraction of the step: 1 means no impact before its end.
  return 1;  // the world sweeps fast bodies itself
}

// Adds nothing while the bounds are apart, as the child and its manifolds are then gone.
void OneChildCompoundCollision::getAllContactManifolds(btManifoldArray& manifolds) {
  if (child_) child_->getAllContactManifolds(manifolds);
}

}  // namespace engine
