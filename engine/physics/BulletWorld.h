#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's discrete dynamics world less two pieces of per-body work that bodies built the way the
// engine builds them never need, with the same results to the bit:
// - damping: a body without damping is scaled by pow(1, dt), which is exactly 1, so it is skipped;
// - predictive contacts: Bullet makes them only for a body with a continuous-collision motion
//   threshold, yet predicts every body's next pose to find out; while no body has a threshold,
//   nothing is predicted (only the hit fractions are reset), otherwise Bullet's own pass runs.
// Both the engine's world and the bare-Bullet benchmark step this class.
class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;

 private:
  bool MayMakePredictiveContacts() const;
};

}  // namespace engine
