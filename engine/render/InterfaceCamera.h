#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

// The pixel-perfect interface camera: orthographic, one world unit to one native pixel, the
// native frame (nativeWidth × nativeHeight) centred on the camera and fitted to its viewport
// rectangle. It drives a Camera on the same object (added when missing), clearing only depth
// so the interface lies over whatever cameras of lower depth drew.
// When it wakes, it first calls the creation hook the game registered with the screen size and
// itself (the game's screen fit sets the native width and viewport there), then applies its
// settings to the camera.
class InterfaceCamera : public Component {
 public:
  using CreationHook = std::function<void(int screenWidth, int screenHeight, InterfaceCamera& camera)>;
  static constexpr int kDesignWidth = 750;
  static constexpr int kDesignHeight = 1334;

  static void SetCreationHook(CreationHook hook);

  int nativeWidth() const { return nativeWidth_; }
  void SetNativeWidth(int width);
  int nativeHeight() const { return nativeHeight_; }
  void SetNativeHeight(int height);
  Rect viewportRect() const { return viewport_; }
  void SetViewportRect(Rect rect);
  // The driven camera (null before the component wakes).
  Camera* camera() const { return camera_; }

  void Awake() override;

 private:
  void Apply();

  int nativeWidth_ = kDesignWidth;
  int nativeHeight_ = kDesignHeight;
  Rect viewport_{0, 0, 1, 1};
  Camera* camera_ = nullptr;
};

}  // namespace engine
