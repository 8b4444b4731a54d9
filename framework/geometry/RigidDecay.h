#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// Damps a rigid body's velocity and spin in steps, optionally only once it has slowed down.
class RigidDecay : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  bool IS_DECAY_ROT_ONLY = false;
  // At or below this speed the damping applies; -1 or less: at any speed.
  float DECAY_EFFECTIVE_VELOCITY = -1.0f;
  // The divisor; its reciprocal once started.
  float DECAY_VELOCITY = 1.0f;
  float DECAY_INTERVAL = 0.1f;
  engine::Ref<engine::Rigidbody> rigidbody;

 private:
  float mDecayInterval = 0.0f;
};
