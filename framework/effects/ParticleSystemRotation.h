#pragma once
#include "engine/core/Component.h"

// Turns its object to a random orientation on its first frame.
class ParticleSystemRotation : public engine::Component {
 public:
  void Start() override;
};
