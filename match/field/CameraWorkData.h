#pragma once
#include <array>

#include "engine/math/Vector3.h"

// The camera constants. Pose 0 is the overview, pose 1 the close pose of the serve and rally.
struct CameraWorkData {
  engine::Vector3 defLocalPos{0.0f, 29.0f, -11.5f};
  float multiOffsetY = 6.0f;
  std::array<float, 2> offsetZ{0.0f, 0.7f};
  std::array<float, 2> rot{70.0f, 40.0f};
  float moveSpeed = 0.2f;
  float moveSpeedWhenSetPlay = 3.0f;
  engine::Vector3 gameShowSize{22.0f, 0.0f, 30.0f};
  engine::Vector3 gameShowSizeMulti{22.0f, 0.0f, 30.0f};
  float approachDistance = 11.0f;
  std::array<float, 2> approachDistanceMulti{7.5f, 8.5f};
};
