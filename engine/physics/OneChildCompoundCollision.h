#pragma once
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

class btCollisionDispatcher;

namespace engine {

// A body's compound of one collider against a box: what Bullet's compound algorithm does for
// it, step for step (the same child algorithm, made and dropped when it is, the same manifold
// refreshes, the same bounds tests), without its walk over a list of children, and with the
// child's bounds worked out once per step instead of twice. Every player and the ball meet the
// court's boxes on every step, so this is the world's commonest pair. Compounds of several
// colliders keep Bullet's algorithm.
class OneChildCompoundCollision : public btActivatingCollisionAlgorithm {
 public:
  // Makes the dispatcher use this algorithm for compounds against boxes, in either order.
  static void Register(btCollisionDispatcher& dispatcher);

  OneChildCompoundCollision(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                            const btCollisionObjectWrapper* body1, bool swapped);
  ~OneChildCompoundCollision() override;
  OneChildCompoundCollision(const OneChildCompoundCollision&) = delete;
  OneChildCompoundCollision& operator=(const OneChildCompoundCollision&) = delete;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                 const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  struct CreateFunc;

  void MakeChild(const btCollisionObjectWrapper* compound, const btCollisionObjectWrapper* other,
                 const btTransform& childPose);
  void DropChild();
  void RefreshManifolds(btManifoldResult& result);

  btCollisionAlgorithm* child_ = nullptr;
  btManifoldArray manifolds_;  // kept, so a step allocates nothing
  int revision_ = 0;
  bool swapped_ = false;  // the box comes first
};

}  // namespace engine
