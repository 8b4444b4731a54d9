/*
 * Moves one caption through right, centre and left in fixed steps, reading its partner's state and
 * position to decide when to leave.
 */
#include "backend/dialogs/OnlineAccessEraser.h"

#include "engine/core/GameObject.h"

void OnlineAccessEraser::Start() {
  pos = transform().localPosition();
  if (num == 0.0f) {
    pos.x = 0.0f;
    StateType = STATE_TYPE::CENTER;
  } else {
    pos.x = START_X;
    StateType = STATE_TYPE::RIGHT;
  }
  transform().SetLocalPosition(pos);
}

void OnlineAccessEraser::FixedUpdate() {
  switch (StateType) {
    case STATE_TYPE::RIGHT:
      pos.x -= speed;
      if (pos.x < 0.0f) {
        pos.x = 0.0f;
        StateType = STATE_TYPE::CENTER;
        CheckCenter();
      }
      break;
    case STATE_TYPE::CENTER:
      CheckCenter();
      break;
    case STATE_TYPE::LEFT:
      pos.x -= speed;
      if (pos.x < -START_X) {
        pos.x = START_X;
        StateType = STATE_TYPE::RIGHT;
      }
      break;
  }
  transform().SetLocalPosition(pos);
}

void OnlineAccessEraser::CheckCenter() {
  // At speed 5 from 600, the partner stands at exactly 230 after 74 steps and passes the strict
  // test on the 75th, at 225.
  if (oppornent && oppornent->StateType == STATE_TYPE::RIGHT && oppornent->pos.x < HAND_OVER_X) StateType = STATE_TYPE::LEFT;
}
