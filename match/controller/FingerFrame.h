#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "framework/input/TouchManager.h"

// One frame's picture of the touch input as the touch controller reads it: each finger's touch
// type, its positions per type in design units, and whether it went down on the touch area.
// The controller takes a picture in every display frame and reads them on the match's fixed
// step, so no finger going down or up is lost or seen twice when the two rates differ.
struct FingerFrame {
  using TOUCH_TYPE = TouchManager::TOUCH_TYPE;
  static constexpr int TOUCH_MAX = TouchManager::TOUCH_MAX;

  std::array<TOUCH_TYPE, TOUCH_MAX> type{TOUCH_TYPE::MAX, TOUCH_TYPE::MAX, TOUCH_TYPE::MAX, TOUCH_TYPE::MAX};
  std::array<std::array<engine::Vector3, 3>, TOUCH_MAX> pos{};
  std::array<bool, TOUCH_MAX> onTouchArea{};

  bool Is(TOUCH_TYPE t, int finger) const { return type[finger] == t; }
  // Some finger went down or up: a picture that must be read on its own.
  bool HasEdge() const;
  // The same fingers one frame later with nothing new: downs become holds, lifts are gone.
  FingerFrame Held() const;
  // The position for a touch type; MAX: the finger's current one (zero when it has none).
  engine::Vector3 Pos(TOUCH_TYPE t, int finger) const;
};
