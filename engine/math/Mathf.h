#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Equal within a tolerance scaled to the operands, as float comparisons in game rules need.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Wraps t into [0, length).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes 0 → length → 0 as t grows.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Wraps an angle in degrees into [0, 360).
inline float WrapAngle360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

// Shortest signed difference from one angle to another, in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace engine::Mathf
