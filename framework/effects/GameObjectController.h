#pragma once

#include "engine/core/Component.h"

// Shows or hides its object once, before its first frame.
class GameObjectController : public engine::Component {
 public:
  void Start() override;

  bool mStartVisibleFlg = true;
};
