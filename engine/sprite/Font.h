#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// A TrueType font on SDL2_ttf with its metrics and glyph coverage cached per pixel size.
// Metrics are integers straight from the font file, so the same file gives the same numbers.
class Font {
 public:
  struct LineMetrics {
    int ascent = 0;
    int descent = 0;  // negative or zero
    int lineSkip = 0;
  };
  // One glyph's coverage (alpha 0..255), placed relative to the pen on the line's top edge.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    std::vector<uint8_t> alpha;
  };

  // The game's Japanese font (QUORVEL_JAPANESE_FONT), opened on first use.
  static Font& Default();

  explicit Font(std::string path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }
  LineMetrics Metrics(int pixelSize);
  int Advance(char32_t codepoint, int pixelSize);
  bool HasGlyph(char32_t codepoint);
  // Cached; the reference stays valid for the font's life.
  const GlyphBitmap& Glyph(char32_t codepoint, int pixelSize);

 private:
  _TTF_Font* AtSize(int pixelSize);
  static uint64_t Key(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
  }

  std::string path_;
  bool ok_ = false;
  std::map<int, _TTF_Font*> sizes_;
  std::map<int, LineMetrics> metrics_;
  std::unordered_map<uint64_t, int> advances_;
  std::unordered_map<char32_t, bool> provided_;
  std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> glyphs_;
};

}  // namespace engine
