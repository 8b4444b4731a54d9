/*
 * Lets a touch picture be queued, carried over a step without a new one, and read by finger.
 */
#include "match/controller/FingerFrame.h"

bool FingerFrame::HasEdge() const {
  for (TOUCH_TYPE t : type)
    if (t == TOUCH_TYPE::DOWN || t == TOUCH_TYPE::UP) return true;
  return false;
}

FingerFrame FingerFrame::Held() const {
  FingerFrame next = *this;
  for (int f = 0; f < TOUCH_MAX; ++f) {
    if (type[f] == TOUCH_TYPE::DOWN) next.type[f] = TOUCH_TYPE::MOVE;
    if (type[f] == TOUCH_TYPE::UP) next.type[f] = TOUCH_TYPE::MAX;
  }
  return next;
}

engine::Vector3 FingerFrame::Pos(TOUCH_TYPE t, int finger) const {
  if (finger < 0 || finger >= TOUCH_MAX) return {};
  // MAX has no entry among the three positions, so the finger's own type replaces it first.
  if (t == TOUCH_TYPE::MAX) {
    if (type[finger] == TOUCH_TYPE::MAX) return {};
    t = type[finger];
  }
  return pos[finger][static_cast<int>(t)];
}
