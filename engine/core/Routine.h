#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for before it resumes.
struct YieldInstruction {
  enum class Phase { Update, EndOfFrame };
  std::function<bool()> ready;  // empty: ready at the next pass of its phase
  Phase phase = Phase::Update;
};

// A coroutine resumed by the engine once a frame (after the per-frame hooks), or at the end
// of the frame. Write `co_await engine::Wait(0.5f);` and start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    YieldInstruction pending;
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it under the same owner and resumes when it has ended.
  struct ChildAwaiter {
    Handle child;
    uint64_t childId = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine; empty when none was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

struct YieldAwaiter {
  YieldInstruction instruction;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().pending = std::move(instruction); }
  void await_resume() const noexcept {}
};

// Waits in game time (stands still at time scale 0).
YieldAwaiter Wait(float seconds);
// Waits in real time (runs on at time scale 0).
YieldAwaiter WaitRealtime(float seconds);
// Resumes at the next frame's routine pass.
YieldAwaiter NextFrame();
// Resumes at the end of the current frame, after rendering.
YieldAwaiter EndOfFrame();
// Resumes at the first routine pass, from the next frame on, in which the condition holds.
YieldAwaiter WaitUntil(std::function<bool()> condition);
// Resumes once the given routine has ended (at once when it is not running).
YieldAwaiter WaitFor(RoutineHandle routine);

}  // namespace engine
