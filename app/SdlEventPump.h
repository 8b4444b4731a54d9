#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace quorvel {

// Drains the window's events each frame, before input sampling: input events go to the input
// system, a quit request ends the loop.
class SdlEventPump : public engine::EngineSystem {
 public:
  explicit SdlEventPump(engine::Engine& engine) : engine_(engine) {}
  void SampleInput() override;

 private:
  engine::Engine& engine_;
};

}  // namespace quorvel
