#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A breathing scale: the first frame's local scale plus a sine swing of `mScalingSize`.
class ScalingProduction : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  float mScalingSpeed = 1.0f;
  engine::Vector3 mScalingSize;

 private:
  engine::Vector3 mDefScale{1, 1, 1};
  float mScalingTime = 0.0f;
};
