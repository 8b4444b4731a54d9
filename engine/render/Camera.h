#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/Ray.h"

namespace engine {

class Engine;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene. Perspective (vertical field of view in degrees) or orthographic (half
// height in world units). The viewport rectangle is in screen fractions with y from the bottom;
// the aspect follows the viewport unless set. Cameras draw in ascending depth; each draws the
// objects whose layer is in its culling mask.
class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other) = default;
  ~Camera() override;

  // The first live camera tagged "MainCamera" in the current engine, or null.
  static Camera* main();
  // Live cameras of the current engine in drawing order (ascending depth, then age).
  static std::vector<Camera*> allCameras();
  static std::vector<Camera*> CamerasOf(const Engine& engine);

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }

  Rect rect() const { return rect_; }
  void SetRect(Rect viewportFractions);
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }
  float aspect() const;
  void SetAspect(float widthOverHeight) { aspectOverride_ = widthOverHeight; }
  void ResetAspect() { aspectOverride_ = 0.0f; }

  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u); }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }

  // Screen points are pixels from the bottom-left; their z is the distance in front of the
  // camera along its forward axis. Viewport points are fractions of the camera's rectangle.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  CameraView view() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Rect rect_{0, 0, 1, 1};
  float aspectOverride_ = 0.0f;
  Color background_ = Color::FromBytes(49, 77, 121);
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  float depth_ = 0.0f;
};

}  // namespace engine
