#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RichLabel;
}

// A labelled debug switch beside the failure dialog; it changes nothing but its own label.
class OnlineDebugAccessFailed : public engine::Component {
 public:
  void ClickSwitch() { DebugFailedFlg = !DebugFailedFlg; }

  bool DebugFailedFlg = false;
  engine::Ref<engine::RichLabel> text;

 protected:
  void Update() override;
};
