#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

// A frame-rate box on game time: it holds its value while the time scale is 0. The engine has
// no immediate-mode interface, so the box's rectangles and label are offered for a debug
// overlay to draw.
class FpsMonitor : public engine::Component {
 public:
  static constexpr float GUI_WIDTH = 95.0f;
  static constexpr float GUI_HEIGHT = 40.0f;
  static constexpr float MARGIN_X = 10.0f;
  static constexpr float MARGIN_Y = 10.0f;
  static constexpr float INNER_X = 8.0f;
  static constexpr float INNER_Y = 5.0f;

  void Start() override;
  void Update() override;
  // "fps : " and the rate with one decimal.
  std::string Label() const;

  int tick = 0;
  float elapsed = 0.0f;
  float fps = 0.0f;
  engine::Rect outer;
  engine::Rect inner;
};
