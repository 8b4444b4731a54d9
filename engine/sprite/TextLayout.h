#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// A run of text with one colour and size. `hasColor` false: the label's own colour.
struct TextSpan {
  std::u32string text;
  int size = 0;
  Color color;
  bool hasColor = false;
};

// Lines of placed glyphs in font pixels, y down from the block's top edge. Lines break at "\n".
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    float x = 0.0f;
    float top = 0.0f;  // the line's top edge plus the gap between its ascent and this glyph's
    int size = 0;
    Color color;
    bool hasColor = false;
  };
  struct Line {
    float width = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
  };

  // Glyphs the font lacks are shown as this mark.
  static constexpr char32_t kMissingGlyph = U'\u25A1';

  void Build(const std::vector<TextSpan>& spans, Font& font, int baseSize, float lineSpacing, TextAlignment alignment);

  float width() const { return width_; }
  float height() const { return height_; }
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }

  // No side of a baked picture is longer than this: a few kilobytes of text (a huge size,
  // a long line, many line breaks) would otherwise ask for gigabytes.
  static constexpr int kMaxPictureSide = 4096;

  // `scale`, or less where the block would not fit kMaxPictureSide at it.
  float FitScale(float scale) const;
  // Paints the block into a new image at FitScale(scale) pixels per font pixel; spans without
  // a colour of their own take `baseColor`.
  Image Bake(Font& font, float scale, Color baseColor) const;

 private:
  void FinishLine(Line& line, Font& font, int lineSize, float lineSpacing, std::size_t firstGlyph);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
