#pragma once
#include "engine/device/AdvertEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where the placeholder adverts sit, in screen pixels from the top-left corner (y down),
// in proportion to the screen so that any window size works.
struct AdvertPlaceholderLayout {
  // The bottom or top banner's height on a screen this wide: the standard 320 x 50 banner
  // stretched across the width, in whole pixels. Screens lay their content out above it.
  static float BannerHeight(float screenWidth);

  Vector2 screen{750.0f, 1334.0f};

  Rect Backdrop() const { return {0.0f, 0.0f, screen.x, screen.y}; }
  Rect Panel() const;
  Rect Header() const;
  Rect CloseButton() const;
  Rect ProgressTrack() const;
  Rect Banner(AdvertPosition position) const;
  Rect MediumRectangle(AdvertPosition position) const;
};

}  // namespace engine
