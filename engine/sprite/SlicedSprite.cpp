#include "engine/sprite/SlicedSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {

Vector2 SlicedSprite::dimensions() const {
  if (dimensions_) return *dimensions_;
  return Sprite::pixelSize();
}

SliceBorders SlicedSprite::borders() const {
  if (borders_) return *borders_;
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->borders : SliceBorders{};
}

void SlicedSprite::SetBorderLeft(float v) {
  SliceBorders b = borders();
  b.left = v;
  borders_ = b;
}
void SlicedSprite::SetBorderRight(float v) {
  SliceBorders b = borders();
  b.right = v;
  borders_ = b;
}
void SlicedSprite::SetBorderTop(float v) {
  SliceBorders b = borders();
  b.top = v;
  borders_ = b;
}
void SlicedSprite::SetBorderBottom(float v) {
  SliceBorders b = borders();
  b.bottom = v;
  borders_ = b;
}

void SlicedSprite::Draw(Canvas& canvas) {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !d->image || color().a <= 0.0f) return;
  SliceBorders b = borders();
  Vector2 dims = dimensions();
  // Borders wider than the sprite shrink together so the corners still meet.
  float fitX = (b.left + b.right) > std::fabs(dims.x) && b.left + b.right > 0 ? std::fabs(dims.x) / (b.left + b.right) : 1.0f;
  float fitY = (b.top + b.bottom) > std::fabs(dims.y) && b.top + b.bottom > 0 ? std::fabs(dims.y) / (b.top + b.bottom) : 1.0f;
  Rect r = localRect();
  float sx = dims.x != 0 ? r.width / dims.x : 0.0f;
  float sy = dims.y != 0 ? r.height / dims.y : 0.0f;
  // Columns and rows in local units (left to right, bottom to top) and in source pixels (y down).
  float xs[4] = {r.xMin(), r.xMin() + b.left * fitX * sx, r.xMax() - b.right * fitX * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b.bottom * fitY * sy, r.yMax() - b.top * fitY * sy, r.yMax()};
  const Rect& s = d->source;
  float us[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
  float vs[4] = {s.yMax(), s.yMax() - b.bottom, s.y + b.top, s.y};  // matching ys, source rows run down
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] == xs[col] || ys[row + 1] == ys[row]) continue;
      if (us[col + 1] <= us[col] || vs[row] <= vs[row + 1]) continue;
      Rect local(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
      Rect source(us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]);
      canvas.DrawImage(*d->image, source, WorldCorners(local), color());
    }
  }
}

}  // namespace engine
