#pragma once
#include "engine/core/Component.h"

// Scales the start size of every particle system of its object and its active descendants.
class ParticleScaler : public engine::Component {
 public:
  void SetStartSize(float _scale);
};
