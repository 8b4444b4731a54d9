/*
 * Draws part or all of an image as a quad around the object's origin, sized by texels over
 * pixelsPerUnit_. A 200-texel width at 100 per unit with pivot 0.5 spans x from -1 to 1.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

void SpriteRenderer::SetImage(std::shared_ptr<const Image> image, std::optional<Rect> source) {
  image_ = std::move(image);
  source_ = source;
}

Rect SpriteRenderer::source() const {
  if (source_) return *source_;
  return image_ ? Rect(0, 0, static_cast<float>(image_->width), static_cast<float>(image_->height)) : Rect();
}

Vector2 SpriteRenderer::size() const {
  Rect s = source();
  return {s.width / pixelsPerUnit_, s.height / pixelsPerUnit_};
}

void SpriteRenderer::Draw(Canvas& canvas) {
  if (!image_ || image_->empty()) return;
  Vector2 sz = size();
  float x0 = -pivot_.x * sz.x, x1 = x0 + sz.x, y0 = -pivot_.y * sz.y, y1 = y0 + sz.y;
  // Swapping the edges mirrors the picture inside the same rectangle, so a sprite with an
  // off-centre pivot does not move when flipped.
  if (flipX_) std::swap(x0, x1);
  if (flipY_) std::swap(y0, y1);
  const Transform& t = transform();
  canvas.DrawImage(*image_, source(),
                   {t.TransformPoint({x0, y1, 0}), t.TransformPoint({x1, y1, 0}), t.TransformPoint({x1, y0, 0}),
                    t.TransformPoint({x0, y0, 0})},
                   color_);
}

}  // namespace engine
