#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component whose object's look is brought up to date just before a frame is drawn, and only
// then: a run that draws nothing (headless with no picture asked for) skips the work, and every
// drawn frame, a screenshot included, shows the state as it stands. Registered with the render
// system while live; subclasses that override OnEnable or OnDisable call these versions too.
class FramePreparer : public Component {
 public:
  FramePreparer() = default;
  FramePreparer(const FramePreparer& other) = default;
  ~FramePreparer() override;

  // Called once for each frame drawn, before any camera draws.
  virtual void PrepareFrame() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
