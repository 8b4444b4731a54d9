#pragma once
#include "engine/core/Component.h"

// Marks its object as debug-only: on creation it stays active only while the debug switch is
// on, and a hidden one is moved out of sight (local y 2000). Later changes of the switch do
// not bring it back.
class DebugObject : public engine::Component {
 public:
  static constexpr float kHiddenY = 2000.0f;
  void Awake() override;
};
