#include "engine/physics/BulletWorld.h"

namespace engine {

void BulletWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    // The solver updates the velocities; here only damping and the predicted pose.
    if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0) body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

void BulletWorld::createPredictiveContacts(btScalar timeStep) {
  if (MayMakePredictiveContacts()) {
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    return;
  }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
}

bool BulletWorld::MayMakePredictiveContacts() const {
  if (!getDispatchInfo().m_useContinuous) return false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    const btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getCcdSquareMotionThreshold() != 0) return true;
  }
  return false;
}

}  // namespace engine
