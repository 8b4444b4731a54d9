/*
 * Draws the part of a sprite inside a fractional clip rectangle, cutting the source picture and
 * the drawn area by the same fractions so nothing is stretched.
 */
#include "engine/sprite/ClippedSprite.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

void ClippedSprite::SetClipRect(Rect clip) {
  float x0 = std::clamp(clip.x, 0.0f, 1.0f);
  float y0 = std::clamp(clip.y, 0.0f, 1.0f);
  // The far edge is clamped no lower than the near one, so the size never goes negative: x -0.5
  // with width 1 becomes 0 to 0.5.
  float x1 = std::clamp(clip.x + clip.width, x0, 1.0f);
  float y1 = std::clamp(clip.y + clip.height, y0, 1.0f);
  clip_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect ClippedSprite::clippedLocalRect() const {
  Rect r = localRect();
  return Rect(r.x + clip_.x * r.width, r.y + clip_.y * r.height, clip_.width * r.width, clip_.height * r.height);
}

void ClippedSprite::Draw(Canvas& canvas) {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !d->image || color().a <= 0.0f || clip_.width <= 0.0f || clip_.height <= 0.0f) return;
  const Rect& s = d->source;
  // The clip counts up from the bottom but source rows count down from the top, so y is flipped:
  // the lowest quarter of a 100-pixel-high source starts at row 75.
  Rect source(s.x + clip_.x * s.width, s.y + (1.0f - clip_.yMax()) * s.height, clip_.width * s.width,
              clip_.height * s.height);
  canvas.DrawImage(*d->image, source, WorldCorners(clippedLocalRect()), color());
}

}  // namespace engine
