#pragma once
#include <atomic>
#include <cstdint>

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
  CollisionListener() { made_.fetch_add(1, std::memory_order_relaxed); }
  CollisionListener(const CollisionListener& other)
      : hearsCollisionStay_(other.hearsCollisionStay_), hearsTriggerStay_(other.hearsTriggerStay_) {
    made_.fetch_add(1, std::memory_order_relaxed);
  }
  CollisionListener& operator=(const CollisionListener&) = default;
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) { hearsCollisionStay_ = false; }
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) { hearsTriggerStay_ = false; }
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // False once the default Stay callback has run: the world stops building Stay calls for a
  // listener that does nothing with them (an override must not call the default).
  bool HearsCollisionStay() const { return hearsCollisionStay_; }
  bool HearsTriggerStay() const { return hearsTriggerStay_; }

  // How many listeners have been made so far. A component only becomes a listener by being made
  // one, and a listener only ever stops hearing Stay: while this count stands still, an object
  // found without listeners (or without any that hear Stay) still has none.
  static uint64_t MadeCount() { return made_.load(std::memory_order_relaxed); }

 private:
  inline static std::atomic<uint64_t> made_{0};
  bool hearsCollisionStay_ = true;
  bool hearsTriggerStay_ = true;
};

}  // namespace engine
