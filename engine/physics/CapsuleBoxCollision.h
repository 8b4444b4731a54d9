#pragma once
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

// Capsule against box, in place of Bullet's general GJK for the pair a match meets most (the
// players on the court's and the desk's boxes). The shapes are the ones GJK sees, so contacts
// stay where they were: the capsule's segment grown by its radius, against the box shrunk by
// its margin and rounded by it. A point is reported while the gap is under the manifold's
// breaking threshold; a segment inside the shrunk box is pushed out through the face it
// travels least to leave. A capsule lying flat on a face rests on both ends of the flat stretch.
// Normals lie on the box, points on its surface, depths are negative when the two overlap.
class CapsuleBoxCollision : public btActivatingCollisionAlgorithm {
 public:
  // Makes the dispatcher use this algorithm for contacts between capsules and boxes, in
  // either order (queries keep Bullet's own).
  static void Register(btCollisionDispatcher& dispatcher);

  CapsuleBoxCollision(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& ci,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1, bool swapped);
  ~CapsuleBoxCollision() override;
  CapsuleBoxCollision(const CapsuleBoxCollision&) = delete;
  CapsuleBoxCollision& operator=(const CapsuleBoxCollision&) = delete;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                 const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  struct CreateFunc;

  btPersistentManifold* manifold_ = nullptr;
  bool ownManifold_ = false;
  bool swapped_ = false;  // the box comes first
};

}  // namespace engine
