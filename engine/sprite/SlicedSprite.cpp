/*
 * Draws one picture as up to nine pieces, so that the borders keep their width while the middle
 * stretches. MakeGrid gives four cuts along each axis, in local units and in source pixels. Draw
 * pairs the cuts piece by piece, while AddOpaqueQuads carries the picture's opaque interior
 * through the same cuts to report a single covering quad.
 */
#include "engine/sprite/SlicedSprite.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/Canvas.h"
#include "engine/render/OpaqueInterior.h"

namespace engine {

Vector2 SlicedSprite::dimensions() const {
  if (dimensions_) return *dimensions_;
  // Named with its class on purpose: the override of pixelSize returns dimensions(), so a virtual
  // call would recurse without end.
  return Sprite::pixelSize();
}

SliceBorders SlicedSprite::borders() const {
  if (borders_) return *borders_;
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->borders : SliceBorders{};
}

void SlicedSprite::SetBorderLeft(float v) {
  // Starts from the borders in effect, so setting one side also fixes the other three at their
  // present values; a later change of sprite no longer alters them.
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

SlicedSprite::Grid SlicedSprite::MakeGrid(const SpriteDefinition& d) const {
  SliceBorders b = borders();
  Vector2 dims = dimensions();
  // Borders wider than the sprite shrink together so the corners still meet.
  float fitX = (b.left + b.right) > std::fabs(dims.x) && b.left + b.right > 0 ? std::fabs(dims.x) / (b.left + b.right) : 1.0f;
  // Only the drawn strips shrink, not the source cuts: top and bottom of 30 each on a height of 40
  // are drawn 20 high.
  float fitY = (b.top + b.bottom) > std::fabs(dims.y) && b.top + b.bottom > 0 ? std::fabs(dims.y) / (b.top + b.bottom) : 1.0f;
  Rect r = localRect();
  // Local units per picture pixel, with the sprite's scale included, because localRect is itself
  // built from dimensions().
  float sx = dims.x != 0 ? r.width / dims.x : 0.0f;
  float sy = dims.y != 0 ? r.height / dims.y : 0.0f;
  const Rect& s = d.source;
  return {{r.xMin(), r.xMin() + b.left * fitX * sx, r.xMax() - b.right * fitX * sx, r.xMax()},
          {r.yMin(), r.yMin() + b.bottom * fitY * sy, r.yMax() - b.top * fitY * sy, r.yMax()},
          {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()},
          {s.yMax(), s.yMax() - b.bottom, s.y + b.top, s.y}};
}

void SlicedSprite::Draw(Canvas& canvas) {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !d->image || color().a <= 0.0f) return;
  const Grid g = MakeGrid(*d);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // The local side is tested for equality only, so a piece of negative extent is still drawn;
      // the source side must be positive.
      if (g.xs[col + 1] == g.xs[col] || g.ys[row + 1] == g.ys[row]) continue;
      if (g.us[col + 1] <= g.us[col] || g.vs[row] <= g.vs[row + 1]) continue;
      Rect local(g.xs[col], g.ys[row], g.xs[col + 1] - g.xs[col], g.ys[row + 1] - g.ys[row]);
      Rect source(g.us[col], g.vs[row + 1], g.us[col + 1] - g.us[col], g.vs[row] - g.vs[row + 1]);
      canvas.DrawImage(*d->image, source, WorldCorners(local), color());
    }
  }
}

void SlicedSprite::AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const {
  // A derived class may draw differently, so it reports nothing unless it overrides this.
  if (typeid(*this) != typeid(SlicedSprite)) return;
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !d->image || color().a < 1.0f) return;
  const Rect inner = OpaqueInterior::Of(d->image, d->source);
  if (inner.width <= 0.0f || inner.height <= 0.0f) return;
  const Grid g = MakeGrid(*d);
  // A piece with room on screen but none in the picture is left undrawn: a hole, not a cover.
  for (int i = 0; i < 3; ++i) {
    if (g.us[i + 1] < g.us[i] || (g.xs[i + 1] != g.xs[i] && g.us[i + 1] == g.us[i])) return;
    if (g.vs[i] < g.vs[i + 1] || (g.ys[i + 1] != g.ys[i] && g.vs[i] == g.vs[i + 1])) return;
  }
  // Both arrays are reversed together, which keeps each pair of cuts matched and makes vs rise as
  // us does.
  const float vs[4] = {g.vs[3], g.vs[2], g.vs[1], g.vs[0]}, ys[4] = {g.ys[3], g.ys[2], g.ys[1], g.ys[0]};
  quads.push_back(WorldCorners(OpaqueInterior::MapRect(inner, g.us, g.xs, vs, ys, 4)));
}

}  // namespace engine
