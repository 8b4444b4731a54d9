#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles follow the game's convention:
// degrees, applied z, then x, then y; read back in [0, 360).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation whose forward (z) looks along `forward` with `up` as near to up as it can be.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static float Angle(Quaternion a, Quaternion b);

  Vector3 EulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Inline: every rotation set on a transform and every world rotation built passes through it.
  Quaternion Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
  }

  // Inline: the transforms and the physics sync turn vectors by the thousand every step.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // v + w·t + u × t with t = 2·(u × v), u the vector part.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
