#pragma once

namespace engine {

// A module that takes part in the frame (input, physics, tweens, rendering...).
// The engine calls every system at its point of the frame, in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void SampleInput() {}
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  // After the late hooks: tweens.
  virtual void AfterLateUpdate() {}
  virtual void Render() {}
  // After the end-of-frame routines and the destruction pass.
  virtual void EndFrame() {}
};

}  // namespace engine
