/*
 * Turns each kind of wait into a condition and a phase that are stored in the suspended routine's
 * promise. Routine owns its coroutine frame until Release gives it away, and destroys it if it
 * still holds one.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are sums of floats; a wait that is due within this much counts as due.
constexpr double kDueSlack = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler* scheduler = parent.promise().scheduler;
  childId = scheduler->StartChild(parent.promise().id, child);
  // Returning false resumes the parent at once, so it does not wait for a child that was never
  // started.
  if (childId == 0) return false;
  uint64_t id = childId;
  parent.promise().pending = {[scheduler, id] { return !scheduler->IsRunning(RoutineHandle(id)); },
                              YieldInstruction::Phase::Update};
  return true;
}

YieldAwaiter Wait(float seconds) {
  // The deadline is set when Wait is called: Wait(0.5) at time 10 is due at 10.5, and with the
  // slack a frame at 10.4999995 already counts.
  double due = Time::GameTimeExact() + seconds;
  return {{[due] { return Time::GameTimeExact() + kDueSlack >= due; }, YieldInstruction::Phase::Update}};
}

YieldAwaiter WaitRealtime(float seconds) {
  double due = Time::RealtimeExact() + seconds;
  return {{[due] { return Time::RealtimeExact() + kDueSlack >= due; }, YieldInstruction::Phase::Update}};
}

YieldAwaiter NextFrame() { return {{nullptr, YieldInstruction::Phase::Update}}; }

YieldAwaiter EndOfFrame() { return {{nullptr, YieldInstruction::Phase::EndOfFrame}}; }

YieldAwaiter WaitUntil(std::function<bool()> condition) {
  return {{std::move(condition), YieldInstruction::Phase::Update}};
}

YieldAwaiter WaitFor(RoutineHandle routine) {
  // Taken from the engine current at the call, which must live as long as the wait.
  RoutineScheduler* scheduler = &Engine::Current().routines();
  return {{[scheduler, routine] { return !scheduler->IsRunning(routine); }, YieldInstruction::Phase::Update}};
}

}  // namespace engine
