/*
 * Supplies the 3D vector arithmetic that the rotations and boxes build on. Operations take and
 * return values, and only the compound assignments modify their operand. Interpolation and angles
 * lean on Mathf for clamping and unit conversion.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a 2D vector does not turn into a 3D one unnoticed; z becomes 0.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    // Too short a vector yields zero rather than a random direction. Quaternion::LookRotation
    // relies on this to detect a missing forward or a parallel up.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  constexpr Vector2 xy() const { return {x, y}; }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Argument order sets the sign: up cross forward is right, (1, 0, 0), and swapping them gives
  // left.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
  }
  // A t outside [0, 1] extrapolates: t = 2 lands as far beyond b as b is from a.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unsigned angle between two directions in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    // One root of the multiplied squares gives the product of both lengths. For (1, 0, 0) and (1,
    // 1, 0) that is 1.414, so the cosine is 0.707 and the angle 45.
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A zero-length input has no direction, so the angle is reported as 0.
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1 or -1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
