/*
 * Keeps one list of live cameras, shared by all engines, and converts points between world,
 * viewport and screen. OnEnable, OnDisable and the destructor maintain the list; main and
 * allCameras read it through CamerasOf, which filters by engine and sorts by depth. Conversions
 * take a fresh CameraView from view() and pass the point through its steps, so a change to the
 * transform, lens or screen size shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Live cameras in the order they became live.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Forget(Camera* camera) {
  auto& all = LiveCameras();
  all.erase(std::remove(all.begin(), all.end(), camera), all.end());
}

}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
  // Removing first keeps one entry per camera when it is enabled twice, and moves it to the end.
  Forget(this);
  LiveCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
  for (Camera* c : allCameras()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? CamerasOf(*engine) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::CamerasOf(const Engine& engine) {
  std::vector<Camera*> found;
  for (Camera* c : LiveCameras()) {
    if (&c->gameObject().engine() == &engine) found.push_back(c);
  }
  // Stable, so equal depths keep their live order: A, B, C with depths 1, 0, 0 become B, C, A.
  std::stable_sort(found.begin(), found.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return found;
}

// Stays short of 180 degrees, where the tangent of the half angle has no finite value, and above
// 0, where the view has no height.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

void Camera::SetRect(Rect r) {
  // Clipped to the screen, as a viewport can never leave it.
  float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
  // The far edges are clipped, not the size: x = -0.25 with width 1 gives edges 0 and 0.75, so the
  // width becomes 0.75.
  float x1 = Mathf::Clamp01(r.x + r.width), y1 = Mathf::Clamp01(r.y + r.height);
  rect_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect p = pixelRect();
  return p.height > 0.0f ? p.width / p.height : 1.0f;
}

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.orthographic = orthographic_;
  v.orthographicSize = orthographicSize_;
  v.tanHalfFov = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  v.aspect = aspect();
  v.nearClip = near_;
  v.farClip = far_;
  v.pixelRect = pixelRect();
  return v;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  CameraView v = view();
  return v.CameraToViewport(v.ToCameraSpace(world));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  CameraView v = view();
  return v.ViewportToScreen(v.CameraToViewport(v.ToCameraSpace(world)));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  CameraView v = view();
  return v.ToWorld(v.ViewportToCamera(viewport));
}

// The z given is the depth to place the point at; in perspective, 0 gives the camera's own
// position for every pixel.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  CameraView v = view();
  return v.ToWorld(v.ViewportToCamera(v.ScreenToViewport(screen)));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const { return view().ScreenToViewport(screen); }

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const { return view().ViewportToScreen(viewport); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  CameraView v = view();
  Vector3 nearPoint = v.ToWorld(v.ViewportToCamera({viewport.x, viewport.y, v.nearClip}));
  if (v.orthographic) return Ray(nearPoint, v.rotation * Vector3::forward());
  // The direction uses a point at depth 1 and not nearPoint, so it stays nonzero when the near
  // plane is at 0.
  Vector3 farther = v.ToWorld(v.ViewportToCamera({viewport.x, viewport.y, 1.0f}));
  return Ray(nearPoint, farther - v.position);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(view().ScreenToViewport(screen)); }

}  // namespace engine
