#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Blinks its object's renderer: shown for one interval, hidden for the next, for as long as
// the object is enabled.
class FlashingScript : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The tween's value: at exactly 1 the renderer hides, at exactly 0 it shows.
  void UpdateHandler(float value);

  float INTERVAL_FLASHING_TIME = 1.0f;

 private:
  void SetRendererVisible(bool visible);
};
