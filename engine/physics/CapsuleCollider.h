#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (0 = x, 1 = y, 2 = z). The height counts both caps; a height
// below twice the radius makes a sphere. The radius grows with the larger of the two other
// axes' scale factors, the height with the axis's own.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
