#pragma once
#include <memory>

#include "engine/render/Image.h"

// The generated pictures of a player and its cursor: the cursor's ring, arrow and gauge. The
// gauge's alpha falls along its length, so an alpha test at 1 − power draws the first `power`
// of it.
class CharaArt {
 public:
  static std::shared_ptr<engine::Image> RingImage();
  static std::shared_ptr<engine::Image> ArrowImage();
  static std::shared_ptr<engine::Image> GaugeImage();
};
