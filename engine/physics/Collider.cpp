/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying it
 * unregisters it through the link. Setters store the value and mark the linked entry dirty, if
 * there is one. Bounds are worked out on demand from the entry's shape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The link's own copy constructor copies nothing, so the copy starts unregistered.
Collider::Collider(const Collider& other) = default;

Collider::~Collider() {
  if (link_.world) link_.world->Unregister(*this);
}

void Collider::OnEnable() {
  if (auto* world = gameObject().engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisable() {
  if (link_.world) link_.world->Unregister(*this);
}

void Collider::ShapeChanged() {
  if (link_.entry) link_.entry->dirty = true;
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  return link_.entry && link_.entry->owner ? link_.entry->owner->rigidbody : nullptr;
}

Bounds Collider::bounds() const {
  if (!link_.entry) return {transform().position(), {}};
  // A setter may have left the shape stale, so refresh it before measuring.
  link_.world->RefreshCollider(*link_.entry);
  if (!link_.entry->shape) return {transform().position(), {}};
  // The pose carries no scale, as CreateShape builds it into the shape.
  btTransform pose(detail::ToBt(transform().rotation()), detail::ToBt(transform().TransformPoint(center_)));
  btVector3 lo, hi;
  link_.entry->shape->getAabb(pose, lo, hi);
  return {detail::FromBt((lo + hi) * 0.5f), detail::FromBt(hi - lo)};
}

}  // namespace engine
