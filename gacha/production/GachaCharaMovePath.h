#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// One walking path of the gacha stage: its way points in order and the time of one run.
class GachaCharaMovePath : public engine::Component {
 public:
  // Scene data.
  std::vector<engine::Ref<engine::GameObject>> path;
  float moveTime = 6.0f;

  std::vector<engine::Vector3> GetPathPos() const;
  // The point `t` (0 to 1) of the way along a closed run through `points`, and the direction there.
  static engine::Vector3 PointAt(const std::vector<engine::Vector3>& points, float t, engine::Vector3* direction);
};
