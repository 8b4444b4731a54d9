#pragma once

#include "engine/core/Component.h"

// Shifts the render queue of every material of its object's renderer, for draw order.
// Shifts add up: each call moves the queues on from where they are.
class Material_Depth : public engine::Component {
 public:
  void Awake() override;
  void ChangeDepth(int _adjustmentValue);

  int DEPTH = 0;
  int RenderQueue() const { return RENDER_QUEUE; }

 private:
  int RENDER_QUEUE = 0;
};
