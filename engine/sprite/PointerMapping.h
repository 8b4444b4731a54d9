#pragma once
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// How a screen point (pixels, origin bottom-left) reaches the world of the object being
// hit-tested. The render system installs its cameras' screen-to-world conversion; until then,
// and after Reset, a plain orthographic interface camera maps one screen pixel to one world
// unit with the screen's centre at the world origin (750 × 1334 design screen).
class PointerMapping {
 public:
  using Function = std::function<Vector3(Vector2 screen, const GameObject& target)>;

  static void Set(Function mapping);
  static void SetOrthographic(Vector2 screenSize);
  static void Reset() { SetOrthographic({750.0f, 1334.0f}); }
  static Vector3 ScreenToWorld(Vector2 screen, const GameObject& target);
};

}  // namespace engine
