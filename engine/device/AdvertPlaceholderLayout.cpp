/*
 * Computes placeholder advert rectangles as fractions of the screen size, with y growing
 * downwards. The header and progress track are placed from the panel, and the close button from
 * the header, so changing the panel moves them all.
 */
#include "engine/device/AdvertPlaceholderLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect AdvertPlaceholderLayout::Panel() const {
  float w = screen.x * 0.84f;
  float h = screen.y * 0.56f;
  return {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
}

Rect AdvertPlaceholderLayout::Header() const {
  Rect p = Panel();
  return {p.x, p.y, p.width, p.height * 0.16f};
}

Rect AdvertPlaceholderLayout::CloseButton() const {
  Rect header = Header();
  // The width limit wins on tall screens: at 1000 x 2000 the header is 179.2 high, giving 143.36
  // against 120, so the side is 120.
  float side = std::min(header.height * 0.8f, screen.x * 0.12f);
  float inset = (header.height - side) * 0.5f;
  return {header.xMax() - inset - side, header.y + inset, side, side};
}

Rect AdvertPlaceholderLayout::ProgressTrack() const {
  Rect p = Panel();
  float h = p.height * 0.04f;
  float margin = p.width * 0.06f;
  // The margin comes from the panel's width and is used below the track too, keeping the side and
  // bottom gaps equal.
  return {p.x + margin, p.yMax() - margin - h, p.width - 2.0f * margin, h};
}

// Keeps a 320 x 50 shape in whole units: a width of 1080 gives 168.75, rounded to 169.
float AdvertPlaceholderLayout::BannerHeight(float screenWidth) { return std::round(screenWidth * 50.0f / 320.0f); }

Rect AdvertPlaceholderLayout::Banner(AdvertPosition position) const {
  float h = std::min(BannerHeight(screen.x), screen.y);
  return {0.0f, position == AdvertPosition::Top ? 0.0f : screen.y - h, screen.x, h};
}

Rect AdvertPlaceholderLayout::MediumRectangle(AdvertPosition position) const {
  // The usual 300 x 250 box, scaled to 80 % of the screen's width.
  float w = screen.x * 0.8f;
  // A screen 1080 wide gives a box of 864 x 720.
  float h = w * 250.0f / 300.0f;
  return {(screen.x - w) * 0.5f, position == AdvertPosition::Top ? 0.0f : screen.y - h, w, h};
}

}  // namespace engine
