#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Shows nothing and draws nothing; the screen keeps the size it is given.
class NullBackend : public RenderBackend {
 public:
  NullBackend(int screenWidth = 750, int screenHeight = 1334);
  bool wantsFrames() const override { return false; }
};

}  // namespace engine
