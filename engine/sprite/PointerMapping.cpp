/*
 * Turns a screen point into a world point through one replaceable, process-wide function. The
 * default picks a camera for the target's layer and falls back to the orthographic mapping when
 * none sees it.
 */
#include "engine/sprite/PointerMapping.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

Vector3 ThroughCameras(Vector2 screen, const GameObject& target) {
  const Camera* best = nullptr;
  for (const Camera* camera : Camera::CamerasOf(target.engine())) {
    // On equal depth the later camera in the list wins.
    if (camera->SeesLayer(target.layer()) && (!best || camera->depth() >= best->depth())) best = camera;
  }
  if (!best) return PointerMapping::Orthographic(screen);
  const Transform& view = best->transform();
  // Distance is measured along the view direction, not straight to the object, so the result lies
  // on the target's depth plane.
  float distance = Vector3::Dot(target.transform().position() - view.position(), view.forward());
  return best->ScreenToWorldPoint({screen.x, screen.y, distance});
}

PointerMapping::Function& Current() {
  static PointerMapping::Function mapping = ThroughCameras;
  return mapping;
}

}  // namespace

void PointerMapping::Set(Function mapping) { Current() = mapping ? std::move(mapping) : ThroughCameras; }

Vector3 PointerMapping::Orthographic(Vector2 screen, Vector2 screenSize) {
  return {screen.x - screenSize.x * 0.5f, screen.y - screenSize.y * 0.5f, 0.0f};
}

Vector3 PointerMapping::ScreenToWorld(Vector2 screen, const GameObject& target) { return Current()(screen, target); }

}  // namespace engine
