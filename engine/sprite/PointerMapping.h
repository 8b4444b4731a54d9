#pragma once
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// How a screen point (pixels, origin bottom-left) reaches the world of the object being
// hit-tested. By default: through the camera of highest depth that sees the object's layer, to
// the point at the object's distance along that camera's view; with no such camera, a plain
// orthographic interface mapping of one pixel to one unit with the screen's centre at the world
// origin (750 × 1334 design screen). Tests and special screens may install their own mapping.
class PointerMapping {
 public:
  using Function = std::function<Vector3(Vector2 screen, const GameObject& target)>;

  static void Set(Function mapping);
  // Back to the camera-based default.
  static void Reset() { Set(nullptr); }
  static Vector3 ScreenToWorld(Vector2 screen, const GameObject& target);
  // The fallback mapping on its own.
  static Vector3 Orthographic(Vector2 screen, Vector2 screenSize = {750.0f, 1334.0f});
};

}  // namespace engine
