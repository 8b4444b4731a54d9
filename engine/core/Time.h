#pragma once
#include <cstdint>

namespace engine {

// The state behind Time, one per engine.
struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double levelLoadTime = 0.0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

// The frame clocks of the current engine. Game time is scaled by the time scale; unscaled
// and real time are not. Inside a fixed step, DeltaTime() is the fixed step length.
// Inline: game logic reads the step length hundreds of times a step.
class Time {
 public:
  static float DeltaTime() { return State().deltaTime; }
  static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
  static float TimeScale() { return State().timeScale; }
  static void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
  static float FixedDeltaTime() { return State().fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds; }
  static int FrameCount() { return State().frameCount; }
  // Game time since start, scaled.
  static float GameTime() { return static_cast<float>(State().gameTime); }
  static double GameTimeExact() { return State().gameTime; }
  static float UnscaledTime() { return static_cast<float>(State().unscaledTime); }
  static double UnscaledTimeExact() { return State().unscaledTime; }
  static float RealtimeSinceStartup() { return static_cast<float>(State().realtime); }
  static double RealtimeExact() { return State().realtime; }
  // Game time since the resident scene was loaded.
  static float TimeSinceLevelLoad() { return static_cast<float>(State().gameTime - State().levelLoadTime); }
  static int TargetFrameRate() { return State().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

 private:
  friend class Engine;
  // The engine that becomes current points the clocks at its own state, and the one it
  // replaced gets them back when it goes; without an engine (pure rule tests) time stands still.
  static void Bind(TimeState* state) { current_ = state; }
  static TimeState& State() { return current_ ? *current_ : idle_; }
  static inline TimeState* current_ = nullptr;
  static inline TimeState idle_{};
};

}  // namespace engine
