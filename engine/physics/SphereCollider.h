#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest of the object's three scale factors.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
  float radius_ = 0.5f;
};

}  // namespace engine
