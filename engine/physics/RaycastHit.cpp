/*
 * Answers through the hit's collider: without one, the hit is no trigger and has no rigidbody, but
 * gameObject() needs one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

bool RaycastHit::isTrigger() const { return collider && collider->isTrigger(); }

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
