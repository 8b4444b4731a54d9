/*
 * Hands out a player's two finger records and keeps the indices that name them in step, so no
 * index outlives a reset of its record.
 */
#include "match/controller/ControllerData.h"

void ControllerData::ResetTouchData(int no, bool bkReset) {
  touchData[no].Clear(bkReset);
  if (isMove == no) isMove = -1;
  if (isTap == no) isTap = -1;
  if (isTouchRightStart == no) isTouchRightStart = -1;
}

int ControllerData::FreeRecord() const {
  for (int i = 0; i < static_cast<int>(touchData.size()); ++i)
    if (!touchData[i].isTouch) return i;
  return -1;
}

void ControllerData::AddTouchDownTime(float time) {
  touchDownTimeList.push_back(time);
  // The list starts with one -1 entry, which the tenth touch pushes out.
  if (touchDownTimeList.size() > TOUCH_DOWN_TIME_MAX)
    touchDownTimeList.erase(touchDownTimeList.begin(),
                            touchDownTimeList.end() - TOUCH_DOWN_TIME_MAX);
}
