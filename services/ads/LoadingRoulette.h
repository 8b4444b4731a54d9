#pragma once
#include "engine/core/Component.h"

// What the pre-match loading panel needs of the roulette that a screen above it builds into the
// panel: each load start starts it with the load time.
class LoadingRoulette : public engine::Component {
 public:
  virtual void StartRoulette(float _rouletteTime) = 0;
};
