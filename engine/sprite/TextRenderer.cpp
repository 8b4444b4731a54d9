/*
 * Lays out a label's text, bakes it into a picture and draws that as one quad. Setters that alter
 * the glyphs or their placement drop both caches through Invalidate; the next Layout call rebuilds
 * the layout, and Draw bakes when no picture is held. The size queries go through Layout as well,
 * so they are current before the first Draw.
 */
#include "engine/sprite/TextRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/Font.h"
#include "engine/sprite/RichText.h"

namespace engine {
namespace {

// Large labels are baked at most this many pixels a line and drawn scaled.
constexpr float kMaxBakedSize = 128.0f;

bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TextRenderer::TextRenderer() : font_(&Font::Default()) {}

// The picture is painted from the layout, so both go together. Copies of a renderer share the
// picture, and the reset gives up only this one's share.
void TextRenderer::Invalidate() {
  layoutDirty_ = true;
  baked_.reset();
}

void TextRenderer::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void TextRenderer::SetFontSize(int size) {
  // At least 1, because Draw divides by the largest glyph size.
  size = std::clamp(size, 1, 1024);
  if (size == fontSize_) return;
  fontSize_ = size;
  Invalidate();
}

void TextRenderer::SetColor(Color color) {
  // Only a change of hue needs a new picture; alpha is applied as the tint.
  if (!SameRgb(color, color_)) baked_.reset();
  color_ = color;
}

void TextRenderer::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TextRenderer::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Invalidate();
}

void TextRenderer::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Invalidate();
}

void TextRenderer::SetFont(Font& font) {
  if (&font == font_) return;
  // Only the address is kept: the font must outlive its use here.
  font_ = &font;
  Invalidate();
}

const TextLayout& TextRenderer::Layout() const {
  if (layoutDirty_) {
    auto spans = richText_ ? RichText::Parse(text_, fontSize_) : RichText::Plain(text_, fontSize_);
    layout_.Build(spans, *font_, fontSize_, lineSpacing_, alignment_);
    layoutDirty_ = false;
  }
  return layout_;
}

Vector2 TextRenderer::size() const {
  const TextLayout& l = Layout();
  float u = unitsPerPixel();
  return {l.width() * u, l.height() * u};
}

Rect TextRenderer::localRect() const {
  Vector2 s = size();
  // Relies on the order of TextAnchor, three columns to a row: MiddleCenter is 4, so column 1 and
  // row 1. Local y points up, so an upper anchor puts the whole block below the origin.
  int a = static_cast<int>(anchor_);
  int column = a % 3;  // left, centre, right
  int row = a / 3;     // upper, middle, lower
  float x = column == 0 ? 0.0f : column == 1 ? -s.x * 0.5f : -s.x;
  float y = row == 0 ? -s.y : row == 1 ? -s.y * 0.5f : 0.0f;
  return Rect(x, y, s.x, s.y);
}

void TextRenderer::Draw(Canvas& canvas) {
  const TextLayout& l = Layout();
  if (l.glyphs().empty() || color_.a <= 0.0f) return;
  if (!baked_) {
    float largest = static_cast<float>(fontSize_);
    for (const auto& g : l.glyphs()) largest = std::max(largest, static_cast<float>(g.size));
    // Glyphs of size 256 give 128 / 256 = 0.5; FitScale may lower that further for a big block.
    bakedScale_ = l.FitScale(std::min(1.0f, kMaxBakedSize / largest));
    baked_ = std::make_shared<Image>(l.Bake(*font_, bakedScale_, color_));
    bakedColor_ = color_;
  }
  // The baked picture has a one-pixel margin on every side.
  Rect r = localRect();
  // Local units per baked pixel: at 0.1 units per font pixel and scale 0.5, one baked pixel covers
  // 0.2.
  float pad = unitsPerPixel() / bakedScale_;
  // The margin puts the picture's left and top edges one baked pixel outside the block; any
  // difference in size falls to the right and bottom.
  Rect quad(r.x - pad, r.y + r.height + pad - baked_->height * pad, baked_->width * pad, baked_->height * pad);
  const Transform& t = transform();
  std::array<Vector3, 4> corners{t.TransformPoint({quad.xMin(), quad.yMax(), 0}), t.TransformPoint({quad.xMax(), quad.yMax(), 0}),
                                 t.TransformPoint({quad.xMax(), quad.yMin(), 0}), t.TransformPoint({quad.xMin(), quad.yMin(), 0})};
  Rect source(0, 0, static_cast<float>(baked_->width), static_cast<float>(baked_->height));
  canvas.DrawImage(*baked_, source, corners, Color(1, 1, 1, color_.a));
}

TextRenderer::~TextRenderer() { RenderSystem::Unregister(*this); }
void TextRenderer::OnEnable() { RenderSystem::Register(*this); }
void TextRenderer::OnDisable() { RenderSystem::Unregister(*this); }

}  // namespace engine
