#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SlicedSprite.h"

// The sea's edge: a sliced sprite whose height swells between 168 and 110 and back.
class SeaWaveAnimation : public engine::Component {
 public:
  static constexpr float WIDTH = 1024.0f;
  static constexpr float HEIGHT_FROM = 168.0f;
  static constexpr float HEIGHT_TO = 110.0f;

  engine::Ref<engine::SlicedSprite> waveSprite;
  float animTime = 2.0f;

  void Start() override;
};
