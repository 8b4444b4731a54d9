#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned with the object.
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
