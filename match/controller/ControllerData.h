#pragma once
#include <array>
#include <vector>

#include "match/controller/TouchData.h"

// One player's two finger records and which of them drives the stick, made the pending tap,
// or last went down on the right half (-1: none).
struct ControllerData {
  static constexpr int TOUCH_DOWN_TIME_MAX = 10;

  std::array<TouchData, 2> touchData{};
  int isMove = -1;
  int isTap = -1;
  int isTouchRightStart = -1;
  std::vector<float> touchDownTimeList{-1.0f};

  // Frees record `no`; the indices that named it are dropped.
  void ResetTouchData(int no, bool bkReset);
  // The first free record, -1 when both are in use.
  int FreeRecord() const;
  // A right-half touch-down at `time`; the oldest times are dropped past ten.
  void AddTouchDownTime(float time);
};
