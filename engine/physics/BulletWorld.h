#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/physics/FlatGroundContacts.h"

namespace engine {

// Bullet's discrete dynamics world less two pieces of per-body work that bodies built the way the
// engine builds them never need, with the same results to the bit:
// - damping: a body without damping is scaled by pow(1, dt), which is exactly 1, so it is skipped;
// - predictive contacts: Bullet makes them only for a body with a continuous-collision motion
//   threshold, yet predicts every body's next pose to find out; while no body has a threshold,
//   nothing is predicted (only the hit fractions are reset), otherwise Bullet's own pass runs.
// And one piece Bullet leaves out: it clamps a fast body's move at the first thing a sphere swept
// along it meets only when the body's own shape is convex, which a compound never is; here a body
// with a motion threshold is clamped whatever its shape, by the same sweep.
// Both the engine's world and the bare-Bullet benchmark step this class.
//
// Off by default, it can also make and solve the contacts of upright bodies on flat static boxes
// itself (FlatGroundContacts), in place of Bullet's narrow phase and solver for those pairs. The
// world's dispatcher must then be a btCollisionDispatcher: the pairs are taken in its near callback.
class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void SetFlatGroundContacts(bool on);
  bool flatGroundContacts() const { return flatGround_; }
  // The last step's contacts made that way.
  const FlatGroundContacts& groundContacts() const { return ground_; }

  // Bullet's bounds update for a body at its pose and moved by `move` from it, in one pass over
  // its shape (Bullet's takes a second pass for the moved pose).
  void UpdateMovedAabb(btCollisionObject& object, const btVector3& move);

  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;

 protected:
  void performDiscreteCollisionDetection() override;
  void solveConstraints(btContactSolverInfo& solverInfo) override;
  void predictUnconstraintMotion(btScalar timeStep) override;
  void updateAabbs() override;
  void createPredictiveContacts(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

 private:
  // Continuous collision is on and some body has a motion threshold.
  bool AnyBodySweeps() const;
  bool NeedsClamp(btRigidBody& body, btScalar timeStep, btTransform& predicted) const;
  bool ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted);
  bool SweptAabbByMove(btCollisionObject& object);
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

  bool flatGround_ = false;
  bool groundTaken_ = false;  // this step's pairs may be taken: flat ground on, Bullet's default rules
  FlatGroundContacts ground_;
  // The world whose pairs the near callback is handed, while it dispatches them.
  static thread_local BulletWorld* dispatching_;
};

}  // namespace engine
