#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// A TrueType font on SDL2_ttf with its metrics and glyph coverage cached per pixel size.
// Metrics are integers straight from the font file, so the same file gives the same numbers.
// A game that keeps meeting new names draws ever new glyphs at many sizes, so the glyph pictures
// and the faces opened per size are kept within a budget, the least recently used going first;
// metrics and advances (a few bytes each) stay.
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
  // Cached; the reference stays valid until the next call of Glyph.
  const GlyphBitmap& Glyph(char32_t codepoint, int pixelSize);

  static constexpr std::size_t kGlyphBudgetBytes = 16u << 20;
  static constexpr std::size_t kOpenSizesMax = 12;
  std::size_t cachedGlyphBytes() const { return glyphBytes_; }
  std::size_t cachedGlyphs() const { return glyphs_.size(); }
  std::size_t openSizes() const { return sizes_.size(); }

 private:
  _TTF_Font* AtSize(int pixelSize);
  static uint64_t Key(char32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
  }

  struct CachedGlyph {
    std::unique_ptr<GlyphBitmap> bitmap;
    std::list<uint64_t>::iterator use;
  };
  struct OpenSize {
    _TTF_Font* font = nullptr;
    std::list<int>::iterator use;
  };
  void EvictGlyphs();

  std::string path_;
  bool ok_ = false;
  // Most recently used first.
  std::list<int> sizeUse_;
  std::map<int, OpenSize> sizes_;
  std::map<int, LineMetrics> metrics_;
  std::unordered_map<uint64_t, int> advances_;
  std::unordered_map<char32_t, bool> provided_;
  std::list<uint64_t> glyphUse_;
  std::unordered_map<uint64_t, CachedGlyph> glyphs_;
  std::size_t glyphBytes_ = 0;
};

}  // namespace engine
