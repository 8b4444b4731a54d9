#pragma once
#include "engine/device/TrackingPrompt.h"

namespace engine {

// A desktop offers no cross-app tracking: the answer is always "restricted", at once.
class DesktopTrackingPrompt : public TrackingPrompt {
 public:
  TrackingStatus status() const override { return TrackingStatus::Restricted; }
  void Request(Answer answer) override {
    if (answer) answer(TrackingStatus::Restricted);
  }
};

}  // namespace engine
