#include "engine/sprite/PointerMapping.h"

namespace engine {
namespace {

PointerMapping::Function Orthographic(Vector2 screenSize) {
  return [screenSize](Vector2 screen, const GameObject&) {
    return Vector3{screen.x - screenSize.x * 0.5f, screen.y - screenSize.y * 0.5f, 0.0f};
  };
}

PointerMapping::Function& Current() {
  static PointerMapping::Function mapping = Orthographic({750.0f, 1334.0f});
  return mapping;
}

}  // namespace

void PointerMapping::Set(Function mapping) {
  Current() = mapping ? std::move(mapping) : Orthographic({750.0f, 1334.0f});
}

void PointerMapping::SetOrthographic(Vector2 screenSize) { Current() = Orthographic(screenSize); }

Vector3 PointerMapping::ScreenToWorld(Vector2 screen, const GameObject& target) { return Current()(screen, target); }

}  // namespace engine
