#pragma once
#include <optional>

#include "engine/sprite/Sprite.h"

namespace engine {

// A nine-slice sprite: drawn at `dimensions` pixels (before scale) with its four border strips
// kept at their pixel widths and the middle stretched. Until set, the dimensions are the
// picture's size and the borders are the definition's.
class SlicedSprite : public Sprite {
 public:
  using Sprite::Sprite;

  Vector2 dimensions() const;
  void SetDimensions(Vector2 pixels) { dimensions_ = pixels; }
  float borderLeft() const { return borders().left; }
  float borderRight() const { return borders().right; }
  float borderTop() const { return borders().top; }
  float borderBottom() const { return borders().bottom; }
  void SetBorderLeft(float v);
  void SetBorderRight(float v);
  void SetBorderTop(float v);
  void SetBorderBottom(float v);
  SliceBorders borders() const;
  void SetBorders(SliceBorders borders) { borders_ = borders; }

  Vector2 pixelSize() const override { return dimensions(); }
  void Draw(Canvas& canvas) override;
  void AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const override;

 private:
  // The nine pieces' columns and rows in local units (left to right, bottom to top) and in
  // source pixels (y down, so vs falls as ys rises).
  struct Grid {
    float xs[4], ys[4], us[4], vs[4];
  };
  Grid MakeGrid(const SpriteDefinition& d) const;

  std::optional<Vector2> dimensions_;
  std::optional<SliceBorders> borders_;
};

}  // namespace engine
