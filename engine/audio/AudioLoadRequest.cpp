/*
 * Hands a finished clip to its request; Wait polls the done flag, so the request must outlive the
 * wait.
 */
#include "engine/audio/AudioLoadRequest.h"

namespace engine {

YieldAwaiter AudioLoadRequest::Wait() const {
  return WaitUntil([this] { return done_; });
}

void AudioLoadRequest::Complete(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  done_ = true;
}

}  // namespace engine
