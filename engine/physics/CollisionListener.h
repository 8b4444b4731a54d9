#pragma once

namespace engine {

class Collider;
struct Collision;

// Contact and trigger notifications. A component that wants them inherits this next to
// engine::Component; the physics world finds it on the collider's object and, when the collider
// belongs to a rigid body on another object, on the body's object too. Like the hooks of a
// disabled behaviour elsewhere, they also reach disabled components.
//
// Collision callbacks need at least one side to be a non-kinematic rigid body; trigger callbacks
// need a rigid body (kinematic or not) on either side. Enter comes on the first step two colliders
// touch, Stay on every later step they still do, Exit on the first step they no longer do. A
// collider that is disabled or destroyed simply drops out: no Exit is sent for it.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
