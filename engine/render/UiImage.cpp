/*
 * Draws an interface rectangle whole, in nine pieces or partly filled, with its texels or in a
 * flat colour. Draw picks the path by type, and all but the radial fill end in DrawPiece, which
 * moves local corners into the world. Local y runs up while texel y runs down, so each path flips
 * the vertical axis when it pairs the two. AddOpaqueQuads separately reports the area that a
 * simple picture fully hides.
 */
#include "engine/render/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/OpaqueInterior.h"

namespace engine {
namespace {

// Where a ray from the rectangle's centre at `angle` (radians, 0 = right, counter-clockwise)
// leaves the rectangle.
Vector2 RectEdgeAt(Rect r, float angle) {
  // The nearer of the vertical and horizontal sides ends the ray. In a 100x50 rectangle at 45
  // degrees, tx is about 70.7 and ty about 35.4, so it leaves through the top, 25 right of the
  // centre and 25 up. The huge fallback keeps a side parallel to the ray from being chosen.
  Vector2 c = r.center();
  float dx = std::cos(angle), dy = std::sin(angle);
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void UiImage::SetImage(std::shared_ptr<const Image> image, std::optional<Rect> source) {
  image_ = std::move(image);
  source_ = source;
}

Rect UiImage::source() const {
  if (source_) return *source_;
  return image_ ? Rect(0, 0, static_cast<float>(image_->width), static_cast<float>(image_->height)) : Rect();
}

Rect UiImage::localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

// Maps a local point to the texel shown there when the source is stretched over the whole
// rectangle: the top edge gives s.y, the bottom s.y + s.height. A zero-sized axis gives the
// source's start instead of dividing by zero.
Vector2 UiImage::TexelAt(Rect local, Vector2 p) const {
  Rect s = source();
  float fx = local.width != 0.0f ? (p.x - local.x) / local.width : 0.0f;
  float fy = local.height != 0.0f ? (local.yMax() - p.y) / local.height : 0.0f;
  return {s.x + fx * s.width, s.y + fy * s.height};
}

void UiImage::Draw(Canvas& canvas) {
  if (color_.a <= 0.0f) return;
  Rect local = localRect();
  switch (type_) {
    case Type::Simple:
      DrawPiece(canvas, local, source());
      break;
    case Type::Sliced:
      DrawSliced(canvas, local);
      break;
    case Type::Filled:
      if (fillAmount_ <= 0.0f) return;
      if (fillMethod_ == FillMethod::Radial360) DrawRadialFill(canvas, local);
      else DrawLinearFill(canvas, local);
      break;
  }
}

// Without an image the whole rectangle counts. With one, only the inner texel area that
// OpaqueInterior returns is mapped back to local units; ys runs from top to bottom to match the
// texel rows.
void UiImage::AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const {
  if (type_ != Type::Simple || color_.a < 1.0f) return;
  Rect r = localRect();
  if (r.width == 0.0f || r.height == 0.0f) return;
  if (image_ && !image_->empty()) {
    const Rect s = source(), inner = OpaqueInterior::Of(image_, s);
    if (inner.width <= 0.0f || inner.height <= 0.0f) return;
    const float us[2] = {s.xMin(), s.xMax()}, xs[2] = {r.xMin(), r.xMax()};
    const float vs[2] = {s.yMin(), s.yMax()}, ys[2] = {r.yMax(), r.yMin()};
    r = OpaqueInterior::MapRect(inner, us, xs, vs, ys, 2);
  }
  const Transform& t = transform();
  quads.push_back({t.TransformPoint({r.x, r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMax(), 0}),
                   t.TransformPoint({r.xMax(), r.y, 0}), t.TransformPoint({r.x, r.y, 0})});
}

void UiImage::DrawPiece(Canvas& canvas, Rect r, Rect texels) {
  if (r.width == 0.0f || r.height == 0.0f) return;
  const Transform& t = transform();
  std::array<Vector3, 4> corners{t.TransformPoint({r.x, r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMax(), 0}),
                                 t.TransformPoint({r.xMax(), r.y, 0}), t.TransformPoint({r.x, r.y, 0})};
  if (image_ && !image_->empty()) canvas.DrawImage(*image_, texels, corners, color_);
  else canvas.FillQuad(corners, color_);
}

void UiImage::DrawSliced(Canvas& canvas, Rect local) {
  Rect s = source();
  // Borders wider than the rectangle shrink in proportion so the corners still meet.
  float bl = border_.left, br = border_.right, bb = border_.bottom, bt = border_.top;
  // Borders of 30 and 30 in a width of 40 give 40 / 60, so each shrinks to 20 and the middle
  // column closes up. Only the drawn size shrinks; the texel borders below keep their full width.
  float kx = bl + br > local.width && bl + br > 0.0f ? local.width / (bl + br) : 1.0f;
  float ky = bb + bt > local.height && bb + bt > 0.0f ? local.height / (bb + bt) : 1.0f;
  const float xs[4] = {local.x, local.x + bl * kx, local.xMax() - br * kx, local.xMax()};
  const float ys[4] = {local.y, local.y + bb * ky, local.yMax() - bt * ky, local.yMax()};
  // Texel rows run down, so the bottom border is at the image's bottom.
  const float us[4] = {s.x, s.x + border_.left, s.xMax() - border_.right, s.xMax()};
  const float vs[4] = {s.yMax(), s.yMax() - border_.bottom, s.y + border_.top, s.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      DrawPiece(canvas, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]});
    }
  }
}

// Cuts the texels in step with the rectangle, so the picture is revealed rather than squeezed. For
// x from -50 to 50 filled 0.25 from the right, the part starts at 50 - 25 = 25 and shows the last
// quarter of the source's columns.
void UiImage::DrawLinearFill(Canvas& canvas, Rect local) {
  Rect part = local;
  bool horizontal = fillMethod_ == FillMethod::Horizontal;
  if (horizontal) {
    part.width *= fillAmount_;
    if (fillOrigin_ == FromRight) part.x = local.xMax() - part.width;
  } else {
    part.height *= fillAmount_;
    if (fillOrigin_ == FromTop) part.y = local.yMax() - part.height;
  }
  Vector2 t0 = TexelAt(local, {part.x, part.yMax()}), t1 = TexelAt(local, {part.xMax(), part.y});
  DrawPiece(canvas, part, {t0.x, t0.y, t1.x - t0.x, t1.y - t0.y});
}

void UiImage::DrawRadialFill(Canvas& canvas, Rect local) {
  // Indexed by Origin: bottom, right, top, left. An origin outside 0 to 3 is clamped here, as
  // SetFillOrigin stores whatever it is given.
  static constexpr float kOriginAngles[4] = {-0.5f * Mathf::PI, 0.0f, 0.5f * Mathf::PI, Mathf::PI};
  float start = kOriginAngles[std::clamp(fillOrigin_, 0, 3)];
  float sweep = 2.0f * Mathf::PI * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
  // Cut the sweep at the rectangle's corners so every slice meets one straight side.
  std::vector<float> angles{start, start + sweep};
  Vector2 c = local.center();
  for (Vector2 corner : {Vector2{local.xMax(), local.yMax()}, Vector2{local.x, local.yMax()}, Vector2{local.x, local.y},
                         Vector2{local.xMax(), local.y}}) {
    float a = std::atan2(corner.y - c.y, corner.x - c.x);
    // atan2 stays within one turn around zero, but start + sweep can reach from -2.5 to 3 PI, so
    // each corner is also tried a full turn either way.
    for (float turn : {-2.0f, 0.0f, 2.0f}) {
      float candidate = a + turn * Mathf::PI;
      // The product is negative only strictly between the two ends, whichever way the sweep runs,
      // so a corner lying exactly on an end adds no empty slice. A quarter filled clockwise from
      // the bottom of a square runs from -90 to -180 degrees and gains the corner at -135, making
      // two triangles.
      if ((candidate - start) * (candidate - start - sweep) < 0.0f) angles.push_back(candidate);
    }
  }
  // A clockwise sweep has its end below its start. Sorting makes q follow p counter-clockwise in
  // both cases, so the slices keep one corner order.
  std::sort(angles.begin(), angles.end());
  const Transform& t = transform();
  bool textured = image_ && !image_->empty();
  Vector3 centre = t.TransformPoint({c.x, c.y, 0});
  Vector2 centreTexel = TexelAt(local, c);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 p = RectEdgeAt(local, angles[i]), q = RectEdgeAt(local, angles[i + 1]);
    Vector3 wp = t.TransformPoint({p.x, p.y, 0}), wq = t.TransformPoint({q.x, q.y, 0});
    // Corners in the canvas order around the slice; the repeated corner makes it a triangle.
    std::array<Vector3, 4> corners{centre, wq, wp, wp};
    if (textured) {
      Vector2 tp = TexelAt(local, p), tq = TexelAt(local, q);
      canvas.DrawImageQuad(*image_, {centreTexel, tq, tp, tp}, corners, color_);
    } else {
      canvas.FillQuad(corners, color_);
    }
  }
}

}  // namespace engine
