/*
 * Builds rotations from an axis, Euler angles or a view direction, and blends, compares and reads
 * them back. Euler composes three AngleAxis turns, and EulerAngles undoes exactly that order, so
 * the two must change together. LookRotation and Slerp normalize their results so that rounding
 * does not build up.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // A quaternion holds half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts on a vector first, hence z, then x, then y.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
         AngleAxis(zDeg, Vector3::forward());
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  Quaternion q = Normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Within about a quarter degree of straight up or down, y and z turn about the same axis, so the
  // whole turn goes to y and z is set to 0. This also keeps asin away from inputs that rounding
  // pushed past 1.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  return {Mathf::WrapAngle360(ex), Mathf::WrapAngle360(ey), Mathf::WrapAngle360(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // A zero cross product means up is parallel to the view direction, as when looking straight up
  // with the default up; world forward then stands in for it.
  if (r.SqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).Normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // The branches pick a component that is not close to zero, so the divisions by s stay accurate;
  // s is four times that component. For the identity, trace is 3, s is 4 and w is 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b makes the blend take the shorter way.
  if (cosom < 0.0f) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float k0 = 1.0f - t, k1 = t;
  // For nearly equal rotations sinom approaches 0, so the plain linear weights are kept and the
  // final normalize restores unit length.
  if (cosom < 0.9999f) {
    float omega = std::acos(cosom);
    float sinom = std::sin(omega);
    k0 = std::sin((1.0f - t) * omega) / sinom;
    k1 = std::sin(t * omega) / sinom;
  }
  return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}
      .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, and the min keeps rounding above 1 from making
  // acos return NaN.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace engine
