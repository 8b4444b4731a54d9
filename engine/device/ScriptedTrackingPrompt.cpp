/*
 * Once the status is decided, Request answers at once; until then callbacks queue. Reply stores
 * the status and empties the queue before calling them, so a callback may safely ask again.
 */
#include "engine/device/ScriptedTrackingPrompt.h"

#include <utility>

namespace engine {

void ScriptedTrackingPrompt::Request(Answer answer) {
  ++requests_;
  if (status_ != TrackingStatus::NotDetermined) {
    if (answer) answer(status_);
    return;
  }
  waiting_.push_back(std::move(answer));
}

void ScriptedTrackingPrompt::Reply(TrackingStatus status) {
  status_ = status;
  auto answers = std::exchange(waiting_, {});
  for (auto& answer : answers) {
    if (answer) answer(status);
  }
}

}  // namespace engine
