/*
 * Stretches and slides a guide line to follow the crosshair. Start keeps the line's own position
 * and scale, and LateUpdate then changes only the length and the coordinate across the line.
 */
#include "online/map/OnlineJapanLine.h"

#include <algorithm>

#include "engine/core/GameObject.h"

float OnlineJapanLine::LengthFactor(STATE_TYPE type, float x, float y) {
  float factor = 1.0f;
  switch (type) {
    case STATE_TYPE::UP: factor = 1.0f - y / HALF_HEIGHT; break;
    case STATE_TYPE::BOTTOM: factor = 1.0f + y / HALF_HEIGHT; break;
    case STATE_TYPE::LEFT: factor = 1.0f + x / HALF_WIDTH; break;
    case STATE_TYPE::RIGHT: factor = 1.0f - x / HALF_WIDTH; break;
  }
  // A crosshair beyond the edge, such as x = -310 for LEFT, would give about -0.05 and flip the
  // line over.
  return std::max(factor, 0.0f);
}

void OnlineJapanLine::Start() {
  if (!obj) return;
  pos = obj->transform().localPosition();
  scale = obj->transform().localScale();
}

void OnlineJapanLine::LateUpdate() {
  if (!obj || !target) return;
  engine::Vector3 at = target->transform().localPosition();
  scale.x = LengthFactor(StateType, at.x, at.y);
  if (StateType == STATE_TYPE::UP || StateType == STATE_TYPE::BOTTOM) {
    pos.x = at.x;
  } else {
    pos.y = at.y;
  }
  obj->transform().SetLocalPosition(pos);
  obj->transform().SetLocalScale(scale);
}
