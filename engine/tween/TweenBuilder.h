#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/ActiveTween.h"

namespace engine {

class TweenSystem;

// Sets up a tween just launched. The tween starts on the next tween pass, so every setting
// written in the same frame as the launch takes effect; later writes to a tween that has
// already begun change nothing it has read. An empty builder (nothing was launched) ignores
// every call.
class TweenBuilder {
 public:
  TweenBuilder() = default;
  TweenBuilder(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

  TweenBuilder& Time(float seconds);
  // Units (or degrees) per second instead of a duration.
  TweenBuilder& Speed(float unitsPerSecond);
  TweenBuilder& Delay(float seconds);
  TweenBuilder& Ease(EaseType ease);
  TweenBuilder& Loop(LoopType loop);
  // Runs on real time, on through time scale 0.
  TweenBuilder& IgnoreTimeScale(bool ignore = true);
  // Positions and rotations relative to the parent rather than in the world.
  TweenBuilder& Local(bool local = true);
  TweenBuilder& OnStart(std::function<void()> callback);
  TweenBuilder& OnUpdate(std::function<void()> callback);
  TweenBuilder& OnComplete(std::function<void()> callback);

  uint64_t id() const { return id_; }
  explicit operator bool() const { return Target() != nullptr; }
  bool IsRunning() const { return Target() != nullptr; }
  void Stop();

 private:
  ActiveTween* Target() const;

  TweenSystem* system_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine
