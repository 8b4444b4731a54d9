#pragma once
#include <cstdint>

namespace engine {

// The frame clocks of the current engine. Game time is scaled by the time scale; unscaled
// and real time are not. Inside a fixed step, DeltaTime() is the fixed step length.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static int FrameCount();
  // Game time since start, scaled.
  static float GameTime();
  static double GameTimeExact();
  static float UnscaledTime();
  static double UnscaledTimeExact();
  static float RealtimeSinceStartup();
  static double RealtimeExact();
  // Game time since the resident scene was loaded.
  static float TimeSinceLevelLoad();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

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

}  // namespace engine
