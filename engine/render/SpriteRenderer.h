#pragma once
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawableComponent.h"

namespace engine {

struct Image;

// A picture standing in the world: a quad in the object's xy plane, `pixelsPerUnit` texels to
// a world unit, placed by its pivot (fractions of its size from the bottom-left), tinted.
class SpriteRenderer : public DrawableComponent {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

  const std::shared_ptr<const Image>& image() const { return image_; }
  void SetImage(std::shared_ptr<const Image> image, std::optional<Rect> source = std::nullopt);
  // The part of the image shown, in texels (y down); the whole image unless set.
  Rect source() const;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  // Width and height in local units.
  Vector2 size() const;

  void Draw(Canvas& canvas) override;

 private:
  std::shared_ptr<const Image> image_;
  std::optional<Rect> source_;
  Color color_ = Color::white();
  float pixelsPerUnit_ = 100.0f;
  Vector2 pivot_{0.5f, 0.5f};
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
