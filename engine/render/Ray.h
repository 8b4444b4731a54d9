#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
