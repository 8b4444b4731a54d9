#include "engine/physics/FlatGroundContacts.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// As the capsule-box contact: a segment closer than this to the box's core is inside it.
constexpr btScalar kInsideGap = 1e-5f;

const btVector3 kUp(0, 1, 0);

// The basis carries the object's up axis onto the world's.
bool KeepsUp(const btMatrix3x3& basis) { return basis[0][1] == 0 && basis[1][1] == 1 && basis[2][1] == 0; }

// And the world's onto the object's: it turns about the up axis alone, so heights in its frame
// are heights in the world's.
bool TurnsAboutUp(const btMatrix3x3& basis) { return KeepsUp(basis) && basis[1][0] == 0 && basis[1][2] == 0; }

bool FlatGround(const btCollisionObject& object) {
  return object.isStaticObject() && object.hasContactResponse() &&
         object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
         TurnsAboutUp(object.getWorldTransform().getBasis());
}

// The body's one capsule, standing, and the lowest end of its segment; null for any other body.
const btCapsuleShape* StandingCapsule(const btRigidBody& body, btVector3& bottom) {
  const btCollisionShape* shape = body.getCollisionShape();
  if (!shape->isCompound()) return nullptr;
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  if (compound->getNumChildShapes() != 1) return nullptr;
  const btCollisionShape* child = compound->getChildShape(0);
  if (child->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return nullptr;
  const auto* capsule = static_cast<const btCapsuleShape*>(child);
  if (capsule->getUpAxis() != 1) return nullptr;
  // Only a turn about the up axis: a contact below the body then gives it no tilt to solve.
  const btVector3& turns = body.getAngularFactor();
  const btVector3& moves = body.getLinearFactor();
  if (turns.x() != 0 || turns.z() != 0 || moves.x() != 1 || moves.y() != 1 || moves.z() != 1) return nullptr;
  const btTransform& pose = body.getWorldTransform();
  const btTransform& placed = compound->getChildTransform(0);
  if (!KeepsUp(pose.getBasis()) || !KeepsUp(placed.getBasis())) return nullptr;
  // Both keep the up axis: the segment's lowest end is straight below the capsule's centre.
  bottom = pose(placed.getOrigin());
  bottom.setY(bottom.y() - capsule->getHalfHeight());
  return capsule;
}

void DropAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
  if (!pair.m_algorithm) return;
  pair.m_algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
  pair.m_algorithm = nullptr;
}

btScalar EffectiveMass(const btRigidBody& body, const btVector3& arm, const btVector3& direction) {
  btVector3 lever = arm.cross(direction);
  // Pushed along the line through its centre (straight up from below), a body does not turn.
  if (lever.isZero()) return 1 / body.getInvMass();
  btVector3 angular = (body.getInvInertiaTensorWorld() * lever) * body.getAngularFactor();
  return 1 / (body.getInvMass() + direction.dot(angular.cross(arm)));
}

}  // namespace

bool FlatGroundContacts::Take(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btContactSolverInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  btRigidBody* body = btRigidBody::upcast(a);
  const btCollisionObject* ground = b;
  if (!body || body->isStaticOrKinematicObject()) {
    body = btRigidBody::upcast(b);
    ground = a;
  }
  if (!body || body->isStaticOrKinematicObject() || !body->hasContactResponse() || !FlatGround(*ground)) return false;
  Contact contact;
  bool touching = false;
  if (!Measure(*body, *ground, info, contact, touching)) return false;
  DropAlgorithm(pair, dispatcher);
  // An asleep body keeps its point, as Bullet keeps an asleep pair's manifold; pairs the
  // dispatcher keeps apart for other reasons touch nothing.
  if (touching && (!body->isActive() || dispatcher.needsCollision(a, b))) contacts_.push_back(contact);
  return true;
}

bool FlatGroundContacts::SolverAllows(const btContactSolverInfo& info) {
  int ownDirections = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION |
                      SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
  return info.m_sor == 1 && info.m_globalCfm == 0 && info.m_linearSlop == 0 && !(info.m_solverMode & ownDirections);
}

// Works out the pair's point, if they touch; false when the pair is not one taken here.
bool FlatGroundContacts::Measure(btRigidBody& body, const btCollisionObject& ground, const btContactSolverInfo& info,
                                 Contact& c, bool& touching) {
  btVector3 bottom;
  const btCapsuleShape* capsule = StandingCapsule(body, bottom);
  if (!capsule) return false;
  const auto* box = static_cast<const btBoxShape*>(ground.getCollisionShape());
  const btTransform& boxPose = ground.getWorldTransform();
  // In the box's frame, which differs from the world's by a turn about the up axis and a move.
  btVector3 offset = bottom - boxPose.getOrigin();
  btVector3 core = box->getHalfExtentsWithoutMargin();
  core.setMax(btVector3(0, 0, 0));
  btScalar gap = offset.y() - core.y();
  const btMatrix3x3& turn = boxPose.getBasis();
  bool overFace = std::fabs(turn.tdotx(offset)) <= core.x() && std::fabs(turn.tdotz(offset)) <= core.z();
  if (!overFace || gap < kInsideGap) return false;
  btScalar margin = box->getMargin();
  btScalar distance = gap - capsule->getRadius() - margin;
  if (info.m_splitImpulse && distance <= info.m_splitImpulsePenetrationThreshold) return false;
  // The world's one-child bodies meet a box only while their child's bounds touch it, which for a
  // capsule standing over the face is while it touches.
  touching = distance <= 0;
  if (!touching) return true;
  c.body = &body;
  c.ground = &ground;
  c.onGround = btVector3(bottom.x(), boxPose.getOrigin().y() + core.y() + margin, bottom.z());
  c.onBody = btVector3(bottom.x(), bottom.y() - capsule->getRadius(), bottom.z());
  c.distance = distance;
  c.friction = gCalculateCombinedFrictionCallback(&body, &ground);
  c.restitution = gCalculateCombinedRestitutionCallback(&body, &ground);
  return true;
}

void FlatGroundContacts::Forget(const btCollisionObject& object) {
  for (int i = contacts_.size() - 1; i >= 0; --i) {
    if (contacts_[i].body == &object || contacts_[i].ground == &object) contacts_.removeAtIndex(i);
  }
}

void FlatGroundContacts::Solve(const btContactSolverInfo& info) const {
  for (int i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].body->isActive()) SolveOne(contacts_[i], info);
  }
}

void FlatGroundContacts::SolveOne(const Contact& c, const btContactSolverInfo& info) {
  btRigidBody& body = *c.body;
  btScalar dt = info.m_timeStep;
  btVector3 arm = c.onBody - body.getCenterOfMassPosition();
  // The velocity the solver starts from: this step's forces already in, as Bullet's solver has them.
  btVector3 pushed = body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * dt;
  btVector3 turned = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
  btVector3 velocity = pushed + turned.cross(arm);

  // Pushed out of the overlap by Bullet's share of it per step (a fifth), bounced only when hitting hard.
  btScalar approach = body.getVelocityInLocalPoint(arm).y();
  bool hard = std::fabs(approach) >= info.m_restitutionVelocityThreshold;
  btScalar bounce = hard ? std::max(btScalar(0), -approach * c.restitution) : 0;
  btScalar wanted = bounce - c.distance * info.m_erp / dt;
  btScalar normalImpulse = std::max(btScalar(0), (wanted - velocity.y()) * EffectiveMass(body, arm, kUp));

  // Friction against the sliding, in the one direction Bullet picks for it.
  btVector3 slide(velocity.x(), 0, velocity.z());
  btVector3 across, unused;
  if (slide.length2() > SIMD_EPSILON) {
    across = slide.normalized();
  } else {
    btPlaneSpace1(kUp, across, unused);
  }
  btScalar bound = c.friction * normalImpulse;
  btScalar slideSpeed = across.dot(pushed + body.getAngularVelocity().cross(arm));
  btScalar frictionImpulse = std::clamp(-slideSpeed * EffectiveMass(body, arm, across), -bound, bound);
  body.applyImpulse(kUp * normalImpulse + across * frictionImpulse, arm);
}

}  // namespace engine
