/*
 * Passes a component's requests for delayed calls and routines to the engine of its game object,
 * with the component as owner. Apart from SetEnabled, the members that reach the engine need an
 * attached component, since they use gameObject_ without a check. New calls and routines are
 * refused with a log line while the object is inactive; a disabled component on an active object
 * may still start them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Only enabled_ is copied here, so a clone starts unattached and gets its own Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // enabled_ is set first because RefreshLive reads it; an unattached component just keeps the
  // flag.
  if (gameObject_) gameObject_->engine().RefreshLive(*this);
}

bool Component::OnMessage(std::string_view, const std::any&) { return false; }

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  // A rate of 0 makes RunDue drop the entry after one call.
  InvokeRepeating(std::move(name), delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  if (!gameObject_->activeInHierarchy()) {
    Log::Write("Engine", "delayed call " + name + " not started: " + gameObject_->name() + " is inactive");
    return;
  }
  gameObject_->engine().delayedCalls().Add(this, std::move(name), Time::GameTimeExact() + delay, rate,
                                           std::move(call));
}

void Component::CancelInvoke(std::string_view name) { gameObject_->engine().delayedCalls().Cancel(this, name); }

void Component::CancelInvoke() { gameObject_->engine().delayedCalls().CancelAll(this); }

bool Component::IsInvoking(std::string_view name) const {
  return gameObject_->engine().delayedCalls().IsPending(this, name);
}

bool Component::IsInvoking() const { return gameObject_->engine().delayedCalls().IsPending(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    Log::Write("Engine", "routine not started: " + gameObject_->name() + " is inactive");
    return {};
  }
  return gameObject_->engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { gameObject_->engine().routines().Stop(handle); }

void Component::StopAllRoutines() { gameObject_->engine().routines().StopOwnedBy(this); }

}  // namespace engine
