/*
 * Measures a finger's drag and resets its record between touches.
 */
#include "match/controller/TouchData.h"

#include <algorithm>

#include "match/controller/ControllerManager.h"

using engine::Vector3;

float TouchData::GetLength() const {
  // The cap of 85 lies above the drag thresholds of 10 and 75, so both can be reached.
  return std::min(ControllerManager::FINGER_MOVE_MAX, Vector3::Distance(startPos, nowPos));
}

Vector3 TouchData::GetDir() {
  Vector3 drag = nowPos - startPos;
  // A drag of 30 right and 40 up gives (0.6, 0, 0.8).
  temp = Vector3{drag.x, 0.0f, drag.y}.Normalized();
  return temp;
}

void TouchData::Clear(bool bkReset) {
  isTouch = false;
  touchTime = 0.0f;
  if (bkReset) touchTimeBk = 0.0f;
  fingerNo = -1;
}

void TouchData::Start(int finger, Vector3 pos, bool left) {
  isTouch = true;
  fingerNo = finger;
  touchTime = touchTimeBk = 0.0f;
  startPos = nowPos = prevPos = pos;
  isTouchLeft = left;
}
