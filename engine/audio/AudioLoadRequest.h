#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace engine {

// A background clip load. It is done from the frame after it was asked for (the audio
// system collects finished loads at the end of each frame), so its timing never depends on
// the machine. `clip()` is empty when the name yields nothing.
class AudioLoadRequest {
 public:
  explicit AudioLoadRequest(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool isDone() const { return done_; }
  std::shared_ptr<const AudioClip> clip() const { return clip_; }
  // `co_await request->Wait();` resumes once the load is done.
  YieldAwaiter Wait() const;

  void Complete(std::shared_ptr<const AudioClip> clip);

 private:
  std::string name_;
  std::shared_ptr<const AudioClip> clip_;
  bool done_ = false;
};

}  // namespace engine
