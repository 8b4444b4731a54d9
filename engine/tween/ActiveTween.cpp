/*
 * Drives one animation from its first frame to its end. Advance is the entry point: it runs
 * Prepare once, waits out the delay, runs Begin once to fix the start, end and length, then writes
 * through Apply during a run and ApplyRest at its end. Read and Write hide whether the channels
 * live on a transform or behind get and set. User callbacks go through Call, because one may stop
 * the tween or destroy its object.
 */
#include "engine/tween/ActiveTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Frame times are sums of floats; a run ends when it is within this of its length.
constexpr double kTimeTolerance = 1e-6;

Vector3 ToVector(const TweenChannels& c) { return {c[0], c[1], c[2]}; }
TweenChannels ToChannels(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

bool ActiveTween::Advance(double seconds) {
  if (stopped) return true;
  if (!prepared_) Prepare();
  if (!begun_) {
    waited_ += seconds;
    if (waited_ + kTimeTolerance < delay) return false;
    // Time past the delay counts towards the run: a delay of 0.5 with 0.6 waited starts the run
    // 0.1 in.
    seconds = std::max(0.0, waited_ - delay);
    Begin();
    if (!Call(onStart)) return true;
  }
  elapsed_ += seconds;
  if (elapsed_ + kTimeTolerance < duration_) {
    Apply(elapsed_ / duration_);
    return !Call(onUpdate);
  }
  ApplyRest();
  if (!Call(onUpdate) || !Call(onComplete)) return true;
  if (loop == LoopType::None) return true;
  const double left = std::max(0.0, elapsed_ - duration_);
  // The overshoot carries into the next run, so 1.25 of a 1 second run resumes at 0.25. A zero
  // length restarts at 0, since fmod by zero gives NaN.
  elapsed_ = duration_ > 0.0 ? std::fmod(left, duration_) : 0.0;
  if (loop == LoopType::PingPong) backward_ = !backward_;
  return false;
}

bool ActiveTween::Call(const std::function<void()>& callback) {
  if (callback) callback();
  return !stopped && (!bound || object);
}

// A from-tween puts its object at the start value at once, before its delay.
void ActiveTween::Prepare() {
  prepared_ = true;
  if (mode != TweenMode::From) return;
  home_ = Read();
  TweenChannels start = home_;
  for (int i = 0; i < 4; ++i) {
    if (mask & (1u << i)) start[i] = value[i];
  }
  Write(start);
}

void ActiveTween::Begin() {
  begun_ = true;
  from_ = explicitFrom ? *explicitFrom : Read();
  to_ = from_;
  for (int i = 0; i < 4; ++i) {
    if (!(mask & (1u << i))) continue;
    switch (mode) {
      case TweenMode::To: to_[i] = value[i]; break;
      case TweenMode::From: to_[i] = home_[i]; break;
      case TweenMode::Add: to_[i] = from_[i] + value[i]; break;
      case TweenMode::Multiply: to_[i] = from_[i] * value[i]; break;
      case TweenMode::Shake: break;
    }
  }
  duration_ = std::max(0.0f, time);
  // Length is distance over speed: from (0, 0) to (3, 4) at speed 2 takes 5 / 2 = 2.5 seconds. A
  // shake has equal ends, so its distance of 0 cannot set a length.
  if (speed > 0.0f && mode != TweenMode::Shake) {
    double squared = 0.0;
    for (int i = 0; i < 4; ++i) squared += (to_[i] - from_[i]) * static_cast<double>(to_[i] - from_[i]);
    duration_ = std::sqrt(squared) / speed;
  }
  // The low bit keeps the state nonzero; the shifts and xors would never leave zero.
  shakeState_ = static_cast<uint32_t>(id * 2654435761u) | 1u;
}

void ActiveTween::Apply(double progress) {
  const float p = static_cast<float>(backward_ ? 1.0 - progress : progress);
  TweenChannels out = from_;
  for (int i = 0; i < 4; ++i) {
    if (!(mask & (1u << i))) continue;
    out[i] = mode == TweenMode::Shake ? from_[i] + ShakeOffset(value[i], progress)
                                      : Easing::Evaluate(ease, from_[i], to_[i], p);
  }
  Write(out);
}

// The exact end of a run: no rounding of the curve is ever left behind.
void ActiveTween::ApplyRest() {
  TweenChannels out = from_;
  // A backward leg and a shake both rest at from_.
  if (!backward_ && mode != TweenMode::Shake) {
    for (int i = 0; i < 4; ++i) out[i] = Easing::RestValue(ease, from_[i], to_[i]);
  }
  Write(out);
}

// A private sequence, so shakes never disturb the game's seeded random draws.
float ActiveTween::ShakeOffset(float amount, double progress) {
  shakeState_ ^= shakeState_ << 13;
  shakeState_ ^= shakeState_ >> 17;
  shakeState_ ^= shakeState_ << 5;
  // Maps the state to -1..1; an amount of 2 at progress 0.75 moves at most 0.5 either way.
  const double unit = (shakeState_ / 4294967295.0) * 2.0 - 1.0;
  return static_cast<float>(unit * amount * (1.0 - progress));
}

TweenChannels ActiveTween::Read() const {
  if (kind == TweenKind::Color || kind == TweenKind::Value) return get ? get() : value;
  const Transform& t = object->transform();
  switch (kind) {
    case TweenKind::Position: return ToChannels(local ? t.localPosition() : t.position());
    case TweenKind::Scale: return ToChannels(t.localScale());
    default: return ToChannels(local ? t.localEulerAngles() : t.eulerAngles());
  }
}

void ActiveTween::Write(const TweenChannels& values) {
  if (kind == TweenKind::Color || kind == TweenKind::Value) {
    if (set) set(values);
    return;
  }
  // Merging with the current values keeps unmasked axes as other code left them this frame.
  TweenChannels merged = Read();
  for (int i = 0; i < 3; ++i) {
    if (mask & (1u << i)) merged[i] = values[i];
  }
  Transform& t = object->transform();
  const Vector3 v = ToVector(merged);
  switch (kind) {
    case TweenKind::Position: local ? t.SetLocalPosition(v) : t.SetPosition(v); break;
    case TweenKind::Scale: t.SetLocalScale(v); break;
    default: local ? t.SetLocalEulerAngles(v) : t.SetEulerAngles(v); break;
  }
}

}  // namespace engine
