/*
 * Feeds the stored force and torque to the object's rigid body on a fixed step, leaving out
 * whichever is zero.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) return;
  if (force_ != Vector3{}) body->AddForce(force_);
  if (torque_ != Vector3{}) body->AddTorque(torque_);
}

}  // namespace engine
