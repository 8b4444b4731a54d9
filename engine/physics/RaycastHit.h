#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One hit of a ray, sphere or capsule cast.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;  // along the cast direction, from its start
  Collider* collider = nullptr;

  bool isTrigger() const;
  GameObject& gameObject() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
