/*
 * Places glyphs line by line and paints them into one image. Build walks the spans with a pen,
 * closes a line at each line feed and aligns the lines once the widest is known; FinishLine stacks
 * them and sets the height of each glyph. Bake reads these stored positions, so Build has to come
 * first, and one layout can be baked at several scales.
 */
#include "engine/sprite/TextLayout.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

#include "engine/sprite/Font.h"
#include "engine/sprite/ImagePainter.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // An invalid byte becomes one replacement character and is stepped over alone, so the loop
    // always advances and the text after it still decodes.
    if (n <= 0) {
      out.push_back(U'\uFFFD');
      n = 1;
    } else {
      out.push_back(static_cast<char32_t>(cp));
    }
    p += n;
    left -= n;
  }
  return out;
}

void TextLayout::Build(const std::vector<TextSpan>& spans, Font& font, int baseSize, float lineSpacing,
                       TextAlignment alignment) {
  glyphs_.clear();
  lines_.clear();
  width_ = 0.0f;
  height_ = 0.0f;
  Line line;
  int lineSize = 0;
  std::size_t lineStart = 0;
  float pen = 0.0f;
  int lastSize = baseSize;
  for (const auto& span : spans) {
    for (char32_t c : span.text) {
      // Zero-width marks (RichText::Escape uses one) take no room and draw nothing.
      if (c == U'\r' || c == U'\uFEFF' || c == U'\u200B') continue;
      if (c == U'\n') {
        line.width = pen;
        // A line without glyphs takes the size of the span that holds its line feed, so blank
        // lines keep their height.
        FinishLine(line, font, lineSize > 0 ? lineSize : span.size, lineSpacing, lineStart);
        lineStart = glyphs_.size();
        line = Line{};
        lineSize = 0;
        pen = 0.0f;
        continue;
      }
      char32_t shown = (c == U' ' || c == U'\t' || font.HasGlyph(c)) ? c : kMissingGlyph;
      // A tab is as wide as one space.
      if (c == U'\t') shown = U' ';
      glyphs_.push_back({shown, pen, 0.0f, span.size, span.color, span.hasColor});
      pen += static_cast<float>(font.Advance(shown, span.size));
      lineSize = std::max(lineSize, span.size);
    }
    lastSize = span.size;
  }
  line.width = pen;
  // The last line has no line feed to close it. Text that ends in a line feed therefore gets one
  // more, empty line.
  FinishLine(line, font, lineSize > 0 ? lineSize : (spans.empty() ? baseSize : lastSize), lineSpacing, lineStart);
  if (glyphs_.empty()) {
    // An empty label takes no room.
    lines_.clear();
    width_ = 0.0f;
    height_ = 0.0f;
    return;
  }
  for (auto& l : lines_) {
    float shift = alignment == TextAlignment::Left ? 0.0f
                  : alignment == TextAlignment::Center ? (width_ - l.width) * 0.5f
                                                       : width_ - l.width;
    // With a widest line of 200, a line of 120 moves right by 40 when centred and by 80 when
    // right-aligned.
    for (std::size_t i = l.firstGlyph; i < l.firstGlyph + l.glyphCount; ++i) glyphs_[i].x += shift;
  }
}

void TextLayout::FinishLine(Line& line, Font& font, int lineSize, float lineSpacing, std::size_t firstGlyph) {
  Font::LineMetrics m = font.Metrics(lineSize);
  line.top = height_;
  line.height = static_cast<float>(m.lineSkip) * lineSpacing;
  line.firstGlyph = firstGlyph;
  line.glyphCount = glyphs_.size() - firstGlyph;
  // Smaller glyphs share the line's baseline.
  for (std::size_t i = firstGlyph; i < glyphs_.size(); ++i) {
    // If the line's ascent is 30 and a smaller glyph's is 18, that glyph starts 12 lower and both
    // baselines fall 30 below the line's top.
    glyphs_[i].top = height_ + static_cast<float>(m.ascent - font.Metrics(glyphs_[i].size).ascent);
  }
  // Advanced only now, because the line's top and its glyphs' tops were taken from the old height.
  height_ += line.height;
  width_ = std::max(width_, line.width);
  lines_.push_back(line);
}

float TextLayout::FitScale(float scale) const {
  // The picture has a one-pixel margin on every side, and one more pixel absorbs rounding.
  const float room = static_cast<float>(kMaxPictureSide - 3);
  if (width_ * scale > room) scale = room / width_;
  // Tests the scale already lowered for the width, so it can only shrink further and both sides
  // fit.
  if (height_ * scale > room) scale = room / height_;
  return scale;
}

Image TextLayout::Bake(Font& font, float scale, Color baseColor) const {
  scale = FitScale(scale);
  // The 2 is the margin on both sides; an empty layout still gives a blank 2 by 2 image.
  int w = std::max(1, static_cast<int>(std::ceil(width_ * scale)) + 2);
  int h = std::max(1, static_cast<int>(std::ceil(height_ * scale)) + 2);
  Image image = ImagePainter::Blank(w, h);
  for (const auto& g : glyphs_) {
    if (g.codepoint == U' ') continue;
    // Glyphs are rasterised at their final size, not stretched afterwards: size 20 at scale 1.5 is
    // drawn at 30.
    int rasterSize = std::max(1, static_cast<int>(std::lround(g.size * scale)));
    const Font::GlyphBitmap& bitmap = font.Glyph(g.codepoint, rasterSize);
    // A colour from a tag keeps its own alpha, while the base colour is used at full alpha.
    Color color = g.hasColor ? g.color : baseColor.WithAlpha(1.0f);
    // The added 1 steps over the left margin, as the one below does for the top.
    int x0 = static_cast<int>(std::lround(g.x * scale)) + bitmap.offsetX + 1;
    int y0 = static_cast<int>(std::lround(g.top * scale)) + 1;
    ImagePainter::BlendCoverage(image, bitmap.alpha.data(), bitmap.width, bitmap.height, x0, y0, color);
  }
  return image;
}

}  // namespace engine
