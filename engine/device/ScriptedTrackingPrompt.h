#pragma once
#include <vector>

#include "engine/device/TrackingPrompt.h"

namespace engine {

// A prompt the test answers: requests wait (the prompt is "showing") until Reply.
class ScriptedTrackingPrompt : public TrackingPrompt {
 public:
  TrackingStatus status() const override { return status_; }
  void Request(Answer answer) override;

  bool IsShowing() const { return !waiting_.empty(); }
  // The player's decision: kept as the status and given to every waiting request.
  void Reply(TrackingStatus status);
  int requestCount() const { return requests_; }

 private:
  TrackingStatus status_ = TrackingStatus::NotDetermined;
  std::vector<Answer> waiting_;
  int requests_ = 0;
};

}  // namespace engine
