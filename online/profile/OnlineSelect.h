#pragma once
#include "online/OnlineLayer.h"

// The racket-browse layer, reached from the registration layer; its list comes with its own
// screen code.
class OnlineSelect : public OnlineLayer {
 public:
  OnlineSelect() : OnlineLayer(Scene_Online::STATE_TYPE::SELECT) {}
};
