#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// One camera's pose and projection, frozen for a conversion or a frame.
// Camera space: x right, y up, z forward (distance in front of the camera).
// Viewport space: (0, 0) bottom-left to (1, 1) top-right of the camera's rectangle.
// Screen space: pixels, origin bottom-left, y up.
struct CameraView {
  Vector3 position;
  Quaternion rotation;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float tanHalfFov = 0.57735f;
  float aspect = 1.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Rect pixelRect;

  Vector3 ToCameraSpace(Vector3 world) const { return rotation.Inverse() * (world - position); }
  Vector3 ToWorld(Vector3 cameraSpace) const { return position + rotation * cameraSpace; }

  // Half the visible height and width at camera-space depth z.
  float HalfHeightAt(float z) const { return orthographic ? orthographicSize : tanHalfFov * z; }
  float HalfWidthAt(float z) const { return HalfHeightAt(z) * aspect; }

  // Viewport x, y of a camera-space point, z kept as the depth.
  Vector3 CameraToViewport(Vector3 c) const {
    float hh = HalfHeightAt(c.z);
    float hw = hh * aspect;
    if (hh == 0.0f || hw == 0.0f) return {0.5f, 0.5f, c.z};
    return {c.x / hw * 0.5f + 0.5f, c.y / hh * 0.5f + 0.5f, c.z};
  }
  Vector3 ViewportToCamera(Vector3 v) const {
    float hh = HalfHeightAt(v.z);
    return {(v.x - 0.5f) * 2.0f * hh * aspect, (v.y - 0.5f) * 2.0f * hh, v.z};
  }
  Vector3 ViewportToScreen(Vector3 v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
  }
  Vector3 ScreenToViewport(Vector3 s) const {
    float w = pixelRect.width != 0.0f ? pixelRect.width : 1.0f;
    float h = pixelRect.height != 0.0f ? pixelRect.height : 1.0f;
    return {(s.x - pixelRect.x) / w, (s.y - pixelRect.y) / h, s.z};
  }
};

}  // namespace engine
