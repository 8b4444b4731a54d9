#pragma once
#include "engine/core/Component.h"

// Sways its object sideways by 0.15 and back, for as long as it lives.
class SeaWaveSwingAnim : public engine::Component {
 public:
  static constexpr float SWING = 0.15f;

  float time = 1.5f;

  void Start() override;
};
