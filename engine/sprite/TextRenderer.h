#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Drawable.h"
#include "engine/sprite/TextLayout.h"

namespace engine {

class Font;

// What the text mesh and the rich label share: text with markup, font size in font pixels,
// colour, anchor, alignment and line spacing, laid out on the Japanese font. The layout is
// cached and rebuilt only when one of those changes; the picture is baked once per change.
class TextRenderer : public Component, public Drawable {
 public:
  TextRenderer();
  TextRenderer(const TextRenderer&) = default;
  ~TextRenderer() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  Color color() const { return color_; }
  void SetColor(Color color);
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // With rich text off, tags are shown as typed (for text that comes from outside).
  bool richText() const { return richText_; }
  void SetRichText(bool on);
  Font& font() const { return *font_; }
  void SetFont(Font& font);

  // The laid-out block in font pixels.
  const TextLayout& Layout() const;
  // Local units per font pixel.
  virtual float unitsPerPixel() const = 0;
  // The laid-out size in local units.
  Vector2 size() const;
  // Where the block sits in local units, after the anchor.
  Rect localRect() const;

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  GameObject& drawableObject() const override { return gameObject(); }
  void Draw(Canvas& canvas) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Invalidate();

  std::string text_;
  int fontSize_ = 32;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlignment alignment_ = TextAlignment::Center;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  Font* font_ = nullptr;
  int sortingOrder_ = 0;

  mutable TextLayout layout_;
  mutable bool layoutDirty_ = true;
  mutable std::shared_ptr<Image> baked_;
  mutable float bakedScale_ = 1.0f;
  mutable Color bakedColor_;
};

}  // namespace engine
