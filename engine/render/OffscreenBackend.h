#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Renders every frame in memory, for headless runs and screenshots. The render system keeps
// the last frame (RenderSystem::lastFrame()); this counts what was presented.
class OffscreenBackend : public RenderBackend {
 public:
  OffscreenBackend(int screenWidth = 750, int screenHeight = 1334);
  void Present(const Image& frame) override;
  int framesPresented() const { return presented_; }

 private:
  int presented_ = 0;
};

}  // namespace engine
