#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vector3 point;
  // Points away from the other collider, towards the one receiving the callback.
  Vector3 normal;
  // Negative while the two shapes overlap.
  float separation = 0.0f;
};

// What a collision callback receives: the other side and where they touch.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
  // The other side's velocity minus the receiver's, both as they were before the step: a ball
  // falling onto the floor sees a positive y.
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;  // never empty

  GameObject& gameObject() const;
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
