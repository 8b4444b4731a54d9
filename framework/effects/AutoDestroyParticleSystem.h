#pragma once
#include "engine/core/Component.h"

// Destroys its object once the particle system on it has run for its duration.
class AutoDestroyParticleSystem : public engine::Component {
 public:
  void Start() override;
};
