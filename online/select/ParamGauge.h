#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlicedSpriteController;

// A bar whose width shows a share of its full width, never narrower than MIN_GAUGE_SIZE.
class ParamGauge : public engine::Component {
 public:
  static constexpr float MIN_GAUGE_SIZE = 10.0f;

  // Set by the layer's builder.
  float gaugeMaxLength = 0.0f;
  engine::Ref<SlicedSpriteController> gauge;

  // `_param`: the share of the full bar; the height is kept.
  void SetData(float _param);
};
