/*
 * Forwards the clock getters and setters to the current engine's TimeState, looked up on each
 * call; with no engine they share one static state, which keeps what the setters write.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Without an engine (pure rule tests) time stands still.
TimeState& State() {
  static TimeState idle;
  Engine* e = Engine::CurrentOrNull();
  return e ? e->time() : idle;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale such as -0.5 is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds; }
int Time::FrameCount() { return State().frameCount; }
// Narrowed only on return: near 16384 seconds a float moves in steps of about 0.002, while the
// exact form keeps the double.
float Time::GameTime() { return static_cast<float>(State().gameTime); }
double Time::GameTimeExact() { return State().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeExact() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::RealtimeExact() { return State().realtime; }
// Subtracted as doubles first, so a short time since loading stays precise late in a long run.
float Time::TimeSinceLevelLoad() { return static_cast<float>(State().gameTime - State().levelLoadTime); }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
