/*
 * Each setter looks its tween up by id, writes the setting straight into it and returns the
 * builder so that calls chain. No tween pointer is kept between calls, so a builder that outlives
 * its tween does nothing instead of following a dangling pointer. The system pointer is raw,
 * though, so the system must outlive the builder.
 */
#include "engine/tween/TweenBuilder.h"

#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

// Find also gives null for a tween that is stopped but not yet removed.
ActiveTween* TweenBuilder::Target() const { return system_ ? system_->Find(id_) : nullptr; }

TweenBuilder& TweenBuilder::Time(float seconds) {
  if (auto* t = Target()) t->time = seconds;
  return *this;
}

TweenBuilder& TweenBuilder::Speed(float unitsPerSecond) {
  if (auto* t = Target()) t->speed = unitsPerSecond;
  return *this;
}

TweenBuilder& TweenBuilder::Delay(float seconds) {
  if (auto* t = Target()) t->delay = seconds;
  return *this;
}

TweenBuilder& TweenBuilder::Ease(EaseType ease) {
  if (auto* t = Target()) t->ease = ease;
  return *this;
}

TweenBuilder& TweenBuilder::Loop(LoopType loop) {
  if (auto* t = Target()) t->loop = loop;
  return *this;
}

TweenBuilder& TweenBuilder::IgnoreTimeScale(bool ignore) {
  if (auto* t = Target()) t->ignoreTimeScale = ignore;
  return *this;
}

TweenBuilder& TweenBuilder::Local(bool local) {
  if (auto* t = Target()) t->local = local;
  return *this;
}

TweenBuilder& TweenBuilder::OnStart(std::function<void()> callback) {
  if (auto* t = Target()) t->onStart = std::move(callback);
  return *this;
}

TweenBuilder& TweenBuilder::OnUpdate(std::function<void()> callback) {
  if (auto* t = Target()) t->onUpdate = std::move(callback);
  return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
  if (auto* t = Target()) t->onComplete = std::move(callback);
  return *this;
}

// Needs no Target check, as an id that matches no tween stops nothing.
void TweenBuilder::Stop() {
  if (system_) system_->StopById(id_);
}

}  // namespace engine
