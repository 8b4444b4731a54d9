#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/device/AdvertPlaceholderLayout.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Image;
class PlaceholderAdvertSdk;
class PlaceholderOfferwallSdk;
class Camera;

// Shows the placeholder adverts and offerwall on screen and drives their clocks: each frame it
// advances both by the frame's unscaled time, so adverts keep their pace while the game is
// paused. It draws, above everything, the bottom or top banners, the medium rectangles and,
// while a full-screen advert or the offerwall is open, a dim backdrop with a panel, its header
// (with the label picture when one is set), a close button and, for a video, its progress.
// Taps go to HandleTap: the close button closes, the panel counts as a click, and while a
// panel is open every tap is taken so the game below does not see it.
// The layout follows engine::Screen. It is drawn once a frame, by the camera of highest depth
// that sees the view's layer, on a plane just beyond that camera's near plane.
class AdvertPlaceholderView : public Component, public Drawable {
 public:
  static constexpr int kSortingOrder = 30000;

  AdvertPlaceholderView(PlaceholderAdvertSdk* adverts, PlaceholderOfferwallSdk* offerwall);
  AdvertPlaceholderView(const AdvertPlaceholderView& other) = default;
  ~AdvertPlaceholderView() override;

  // A view on a new top-level object that survives scene loads.
  static AdvertPlaceholderView* Create(PlaceholderAdvertSdk* adverts, PlaceholderOfferwallSdk* offerwall);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  GameObject& drawableObject() const override { return gameObject(); }
  int sortingOrder() const override { return kSortingOrder; }
  void Draw(Canvas& canvas) override;

  // A tap at a screen point (pixels from the bottom-left, as touches come); true when the view
  // took it.
  bool HandleTap(Vector2 screenPoint);
  bool IsBlocking() const;
  // The close button, in screen pixels from the bottom-left.
  Rect closeArea() const;
  // The layout for the current screen size, in pixels from the top-left.
  AdvertPlaceholderLayout layout() const;
  // A picture of the word "広告" (or any label) drawn in the panel's header and in banners.
  void SetLabelImage(std::shared_ptr<const Image> label) { label_ = std::move(label); }
  // Pixels from the top-left to the world, in place of the drawing camera's own conversion
  // (which a canvas without a camera lacks: there one unit is one pixel, origin at the
  // screen's centre, y up).
  void SetPixelToWorld(std::function<Vector3(Vector2)> toWorld) { toWorld_ = std::move(toWorld); }

 private:
  void FillRect(Canvas& canvas, Rect r, Color color) const;
  void DrawCross(Canvas& canvas, Rect r, Color color) const;
  void DrawLabel(Canvas& canvas, Rect area, float heightShare) const;
  void DrawRectangleAdvert(Canvas& canvas, Rect r) const;
  void DrawPanel(Canvas& canvas, Color header, std::optional<float> progress) const;
  std::array<Vector3, 4> Corners(Vector2 a, Vector2 b, Vector2 c, Vector2 d) const;
  Vector3 ToWorld(Vector2 pixel) const;
  bool IsDrawingCamera(const Canvas& canvas) const;

  PlaceholderAdvertSdk* adverts_;
  PlaceholderOfferwallSdk* offerwall_;
  AdvertPlaceholderLayout layout_;
  std::shared_ptr<const Image> label_;
  std::function<Vector3(Vector2)> toWorld_;
  const Camera* drawingFor_ = nullptr;
};

}  // namespace engine
