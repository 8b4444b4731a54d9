#pragma once
#include <btBulletDynamicsCommon.h>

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
class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

 private:
  // Continuous collision is on and some body has a motion threshold.
  bool AnyBodySweeps() const;
  bool NeedsClamp(btRigidBody& body, btScalar timeStep, btTransform& predicted) const;
  bool ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted);
};

}  // namespace engine
