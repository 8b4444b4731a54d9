#pragma once
#include <functional>

#include "engine/core/Component.h"

// The component base of the singletons: one extra service, a delayed action.
class MonoBehaviourExtension : public engine::Component {
 public:
  // Runs `_act` once after `_wait` seconds of scaled game time. The wait dies with the object
  // (deactivation or destruction) and stands still while the time scale is 0.
  void WaitAfterExec(float _wait, std::function<void()> _act);
};
