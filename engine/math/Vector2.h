/*
 * Supplies 2D vector arithmetic as small value operations that return new vectors; only the
 * compound assignments change their operand.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, which is enough for comparing lengths against a squared limit.
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Lengths up to 1e-5 give the zero vector instead of a division by almost nothing, so the
    // result is not always of unit length.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the components exactly, without tolerance.
  constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
