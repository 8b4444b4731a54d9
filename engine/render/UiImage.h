#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawableComponent.h"

namespace engine {

struct Image;

// An interface picture: a rectangle of `size` local units in the object's xy plane, placed by
// its pivot, showing an image (or a flat colour without one) tinted by `color`.
// Simple stretches the image; Sliced keeps the border texels at one local unit each and
// stretches the middle; Filled shows part of it by `fillAmount` (0..1).
class UiImage : public DrawableComponent {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where filling starts. Horizontal: Left, Right; Vertical: Bottom, Top;
  // Radial360: Bottom, Right, Top, Left (the numbers are the fill origin's values).
  enum Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };
  enum HorizontalOrigin { FromLeft = 0, FromRight = 1 };
  enum VerticalOrigin { FromBottom = 0, FromTop = 1 };

  // Border widths in texels: left, bottom, right, top.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  UiImage() = default;
  explicit UiImage(Vector2 size, Color color = Color::white()) : size_(size), color_(color) {}

  const std::shared_ptr<const Image>& image() const { return image_; }
  void SetImage(std::shared_ptr<const Image> image, std::optional<Rect> source = std::nullopt);
  Rect source() const;
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) { size_ = s; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  Border border() const { return border_; }
  void SetBorder(Border b) { border_ = b; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool f) { fillCenter_ = f; }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }

  // The local rectangle drawn (before filling), y up.
  Rect localRect() const;

  void Draw(Canvas& canvas) override;
  // Only a simple picture at full alpha is worked out; the others draw in pieces or in part.
  void AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const override;

 private:
  void DrawPiece(Canvas& canvas, Rect local, Rect texels);
  void DrawSliced(Canvas& canvas, Rect local);
  void DrawLinearFill(Canvas& canvas, Rect local);
  void DrawRadialFill(Canvas& canvas, Rect local);
  Vector2 TexelAt(Rect local, Vector2 p) const;

  std::shared_ptr<const Image> image_;
  std::optional<Rect> source_;
  Vector2 size_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  Color color_ = Color::white();
  Type type_ = Type::Simple;
  Border border_;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = Bottom;
  bool fillClockwise_ = true;
};

}  // namespace engine
