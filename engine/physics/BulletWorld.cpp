#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {

// The nearest thing a body's swept sphere meets that the body itself would collide with, moving
// into it (not away from it, nor grazing it within the allowed penetration).
struct FirstHit : btCollisionWorld::ClosestConvexResultCallback {
  FirstHit(btRigidBody& body, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
           btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to), me(body), pairs(pairs), allowedPenetration(allowedPenetration) {
    m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (proxy->m_clientObject == &me || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
    btOverlapFilterCallback* filter = pairs.getOverlapFilterCallback();
    return !filter || filter->needBroadphaseCollision(me.getBroadphaseProxy(), proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* other = result.m_hitCollisionObject;
    if (other == &me || !other->hasContactResponse()) return 1;
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : other->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  btRigidBody& me;
  btOverlappingPairCache& pairs;
  btScalar allowedPenetration;
};

}  // namespace

thread_local BulletWorld* BulletWorld::dispatching_ = nullptr;

void BulletWorld::SetFlatGroundContacts(bool on) {
  flatGround_ = on;
  ground_.Clear();
  static_cast<btCollisionDispatcher*>(getDispatcher())
      ->setNearCallback(on ? &BulletWorld::NearCallback : &btCollisionDispatcher::defaultNearCallback);
}

void BulletWorld::removeCollisionObject(btCollisionObject* object) {
  ground_.Forget(*object);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

// Bullet's own removal of a body goes to the collision world's removal directly.
void BulletWorld::removeRigidBody(btRigidBody* body) {
  ground_.Forget(*body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void BulletWorld::performDiscreteCollisionDetection() {
  ground_.Clear();
  groundTaken_ = flatGround_ && FlatGroundContacts::SolverAllows(getSolverInfo());
  dispatching_ = this;
  btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
  dispatching_ = nullptr;
}

void BulletWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  BulletWorld* world = dispatching_;
  if (world && world->groundTaken_ && world->ground_.Take(pair, dispatcher, world->getSolverInfo())) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void BulletWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  ground_.Solve(solverInfo);
  btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

void BulletWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    // The solver updates the velocities; here only damping and the predicted pose.
    if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0) body->applyDamping(timeStep);
    if (body->getAngularVelocity().isZero()) {
      // Not turning: Bullet's prediction would only rebuild the same basis through a quaternion.
      btTransform& predicted = body->getInterpolationWorldTransform();
      predicted.setBasis(body->getWorldTransform().getBasis());
      predicted.setOrigin(body->getWorldTransform().getOrigin() + body->getLinearVelocity() * timeStep);
    } else {
      body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
  }
}

void BulletWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* object = m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
    if (!SweptAabbByMove(*object)) updateSingleAabb(object);
  }
}

// Bullet's bounds of a moving body join its bounds now and at its predicted pose; when the pose
// only moves, the second box is the first one moved, and needs no second pass over the shape.
bool BulletWorld::SweptAabbByMove(btCollisionObject& object) {
  if (!getDispatchInfo().m_useContinuous || object.getInternalType() != btCollisionObject::CO_RIGID_BODY ||
      object.isStaticOrKinematicObject())
    return false;
  const btTransform& now = object.getWorldTransform();
  const btTransform& next = object.getInterpolationWorldTransform();
  if (!(now.getBasis() == next.getBasis())) return false;
  UpdateMovedAabb(object, next.getOrigin() - now.getOrigin());
  return true;
}

void BulletWorld::UpdateMovedAabb(btCollisionObject& object, const btVector3& move) {
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= threshold;
  hi += threshold;
  lo.setMin(lo + move);
  hi.setMax(hi + move);
  // A body flung absurdly far is Bullet's to switch off.
  if (!((hi - lo).length2() < btScalar(1e12))) {
    updateSingleAabb(&object);
    return;
  }
  getBroadphase()->setAabb(object.getBroadphaseHandle(), lo, hi, getDispatcher());
}

void BulletWorld::createPredictiveContacts(btScalar timeStep) {
  if (AnyBodySweeps()) {
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    return;
  }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
}

void BulletWorld::integrateTransforms(btScalar timeStep) {
  if (!AnyBodySweeps()) {
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    return;
  }
  // Body by body in Bullet's order; Bullet's own pass for each body that needs no clamp.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    btTransform predicted;
    if (NeedsClamp(*body, timeStep, predicted) && ClampToFirstHit(*body, timeStep, predicted)) continue;
    integrateTransformsInternal(&body, 1, timeStep);
  }
}

// A compound body moving farther this step than its threshold; convex ones are Bullet's to clamp.
bool BulletWorld::NeedsClamp(btRigidBody& body, btScalar timeStep, btTransform& predicted) const {
  if (body.getCcdSquareMotionThreshold() == 0) return false;
  if (!body.isActive() || body.isStaticOrKinematicObject() || body.getCollisionShape()->isConvex()) return false;
  body.predictIntegratedTransform(timeStep, predicted);
  return body.getCcdSquareMotionThreshold() < (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
}

// Moves the body only as far as its swept sphere gets before it meets something, as Bullet does
// for a convex body; false when it meets nothing on the way.
bool BulletWorld::ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted) {
  FirstHit hit(body, body.getWorldTransform().getOrigin(), predicted.getOrigin(), *getBroadphase()->getOverlappingPairCache(),
               getDispatchInfo().m_allowedCcdPenetration);
  btSphereShape sphere(body.getCcdSweptSphereRadius());
  btTransform to = predicted;
  to.setBasis(body.getWorldTransform().getBasis());
  convexSweepTest(&sphere, body.getWorldTransform(), to, hit);
  if (!hit.hasHit() || hit.m_closestHitFraction >= 1) return false;
  btTransform clamped;
  body.predictIntegratedTransform(timeStep * hit.m_closestHitFraction, clamped);
  body.setHitFraction(0);
  body.proceedToTransform(clamped);
  return true;
}

bool BulletWorld::AnyBodySweeps() const {
  if (!getDispatchInfo().m_useContinuous) return false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    const btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getCcdSquareMotionThreshold() != 0) return true;
  }
  return false;
}

}  // namespace engine
