/*
 * Keeps a body's settings in the component and, while the component is registered, carries them to
 * the Bullet body behind link_.entry. OnEnable asks the PhysicsWorld to register it; OnDisable and
 * the destructor unregister it. Without an entry, getters and setters fall back on the stored
 * fields or the transform. With one, velocities and constraint factors reach Bullet at once, while
 * impulses, move targets and the dirty flag are left in the entry for the world to pick up.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
constexpr float kMinMass = 1e-7f;
}  // namespace

// Link's copy constructor copies nothing, so the clone starts unregistered; copied pointers would
// leave two components driving one entry.
Rigidbody::Rigidbody(const Rigidbody& other) = default;

Rigidbody::~Rigidbody() {
  if (link_.world) link_.world->Unregister(*this);
}

void Rigidbody::OnEnable() {
  if (auto* world = gameObject().engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody::OnDisable() {
  if (link_.world) link_.world->Unregister(*this);
}

void Rigidbody::MarkDirty() {
  if (link_.entry) link_.entry->dirty = true;
}

void Rigidbody::SetMass(float mass) {
  // The negated test also catches NaN, which fails every comparison: 0, -2 and NaN all become
  // kMinMass, so AddForce has a divisor above zero.
  if (!(mass >= kMinMass)) {
    Log::Write("Physics", "rigid body on " + name() + ": mass must be positive; using " + std::to_string(kMinMass));
    mass = kMinMass;
  }
  mass_ = mass;
  // Inertia feeds the next torque at once, so rebuild now rather than at the next step.
  if (link_.entry) link_.world->RebuildBody(*link_.entry);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  // A sleeping body is not simulated, so it would hang in place if gravity came on without waking
  // it.
  if (use) WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (!link_.entry) return;
  // The switch takes effect at once, so code that reads or sets velocities next sees the new mode.
  link_.entry->dynamic = !kinematic;
  MarkDirty();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (!link_.entry) return;
  link_.entry->body->setLinearFactor(detail::LinearFactor(constraints));
  link_.entry->body->setAngularFactor(detail::AngularFactor(constraints));
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f); }

void Rigidbody::SetContinuousCollision(bool on) {
  continuous_ = on;
  MarkDirty();
}

Vector3 Rigidbody::velocity() const {
  // Impulses still waiting in pendingDeltaV are not part of this value.
  return link_.entry ? FromBt(link_.entry->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  if (!link_.entry) return;
  link_.entry->body->setLinearVelocity(ToBt(v));
  // A zero velocity does not wake the body, so code that keeps zeroing it lets a sleeping body
  // rest.
  if (v != Vector3{}) link_.entry->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return link_.entry ? FromBt(link_.entry->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (!link_.entry) return;
  link_.entry->body->setAngularVelocity(ToBt(w));
  if (w != Vector3{}) link_.entry->body->activate(true);
}

Vector3 Rigidbody::position() const {
  return link_.entry ? FromBt(link_.entry->body->getWorldTransform().getOrigin()) : transform().position();
}

void Rigidbody::SetPosition(Vector3 p) {
  // Teleport is handed only the entry, so the transform must hold the new position before the
  // call.
  transform().SetPosition(p);
  if (link_.entry) link_.world->Teleport(*link_.entry);
}

Quaternion Rigidbody::rotation() const {
  return link_.entry ? FromBt(link_.entry->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetRotation(Quaternion q) {
  if (link_.entry && link_.world->TeleportedTo(*link_.entry, q)) return;
  transform().SetRotation(q);
  if (link_.entry) link_.world->Teleport(*link_.entry);
}

void Rigidbody::MovePosition(Vector3 p) {
  if (!link_.entry) {
    transform().SetPosition(p);
    return;
  }
  // Only the target is noted here, so position() still gives the old place, and a second call
  // before the step replaces the first target.
  link_.entry->movePosition = true;
  link_.entry->targetPosition = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!link_.entry) {
    transform().SetRotation(q);
    return;
  }
  link_.entry->moveRotation = true;
  link_.entry->targetRotation = q.Normalized();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!link_.entry || isKinematic_) return;
  detail::BodyEntry& e = *link_.entry;
  // With mass 2 and an input of 10 along one axis, Force applies 10 (acceleration 5), Acceleration
  // applies 20 (acceleration 10), Impulse adds 5 to the pending velocity and VelocityChange adds
  // 10. Pending changes add up over several calls.
  switch (mode) {
    case ForceMode::Force: e.body->applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: e.body->applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: e.pendingDeltaV += force / mass_; break;
    case ForceMode::VelocityChange: e.pendingDeltaV += force; break;
  }
  e.body->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!link_.entry || isKinematic_) return;
  detail::BodyEntry& e = *link_.entry;
  btRigidBody& body = *e.body;
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  // Bullet keeps the inertia as a diagonal in body space; R · diag(I) · Rᵀ turns it into world
  // space, where the torque is given. Acceleration multiplies by this tensor to get a torque, and
  // Impulse multiplies by the inverse to get a change of angular velocity.
  btMatrix3x3 inertiaWorld = basis.scaled(body.getLocalInertia()) * basis.transpose();
  switch (mode) {
    case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration: body.applyTorque(inertiaWorld * ToBt(torque)); break;
    case ForceMode::Impulse: e.pendingDeltaW += FromBt(body.getInvInertiaTensorWorld() * ToBt(torque)); break;
    case ForceMode::VelocityChange: e.pendingDeltaW += torque; break;
  }
  body.activate(true);
}

void Rigidbody::Sleep() {
  if (!link_.entry || isKinematic_) return;
  btRigidBody& body = *link_.entry->body;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  // Impulses gathered before the call are dropped too, or they would still be waiting to move the
  // body after it was put to rest.
  link_.entry->pendingDeltaV = link_.entry->pendingDeltaW = {};
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (link_.entry && !isKinematic_) link_.entry->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return link_.entry && link_.entry->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
