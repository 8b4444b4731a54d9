#pragma once
#include "engine/core/Component.h"

// Developer tool: while S is held, the whole screen is saved as "ScreenShot.png" each frame.
class ScreenShotScript : public engine::Component {
 public:
  static constexpr const char* kFileName = "ScreenShot.png";
  void Update() override;
};
