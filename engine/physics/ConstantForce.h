#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pushes the rigid body on its object with the same force (world space) and torque every fixed
// step, as extra gravity would.
class ConstantForce : public Component {
 public:
  Vector3 force() const { return force_; }
  void SetForce(Vector3 force) { force_ = force; }
  Vector3 torque() const { return torque_; }
  void SetTorque(Vector3 torque) { torque_ = torque; }

  void FixedUpdate() override;

 private:
  Vector3 force_;
  Vector3 torque_;
};

}  // namespace engine
