/*
 * Opens one font file at many pixel sizes and caches what SDL_ttf reports about it. Sizes are
 * clamped first, so equal clamped sizes share cache entries. AtSize supplies the open face to the
 * other methods, while Glyph turns rendered glyphs into alpha-only bitmaps. Faces and bitmaps each
 * have a use list, newest first, whose iterators are stored in the matching map entry; list and
 * map must change together.
 */
#include "engine/sprite/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 1024;

int ClampSize(int size) { return std::clamp(size, kMinSize, kMaxSize); }

}  // namespace

Font& Font::Default() {
  static Font font(QUORVEL_JAPANESE_FONT);
  return font;
}

Font::Font(std::string path) : path_(std::move(path)) {
  // TTF_Init counts its calls, so it is skipped when the library is already running.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Write("Font", std::string("TTF_Init failed: ") + TTF_GetError());
    return;
  }
  // Opening one face is the test of whether the file can be used.
  ok_ = AtSize(16) != nullptr;
  if (!ok_) Log::Write("Font", "cannot open font " + path_);
}

Font::~Font() {
  for (auto& [size, open] : sizes_) {
    if (open.font) TTF_CloseFont(open.font);
  }
}

// Every caller uses the face at once, so closing the least recently used one here is safe.
_TTF_Font* Font::AtSize(int pixelSize) {
  pixelSize = ClampSize(pixelSize);
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) {
    // Splicing moves the node without invalidating the stored iterator, so the entry needs no
    // update.
    sizeUse_.splice(sizeUse_.begin(), sizeUse_, it->second.use);
    return it->second.font;
  }
  // Room is made before opening, so at most kOpenSizesMax entries exist. A face returned earlier
  // may be closed here and must not be kept across calls.
  if (sizes_.size() >= kOpenSizesMax) {
    auto oldest = sizes_.find(sizeUse_.back());
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    sizes_.erase(oldest);
    sizeUse_.pop_back();
  }
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  sizeUse_.push_front(pixelSize);
  // A failed open is stored as null too, so the file is not tried again for this size until the
  // entry is evicted.
  sizes_[pixelSize] = {font, sizeUse_.begin()};
  return font;
}

Font::LineMetrics Font::Metrics(int pixelSize) {
  pixelSize = ClampSize(pixelSize);
  auto it = metrics_.find(pixelSize);
  if (it != metrics_.end()) return it->second;
  LineMetrics m;
  if (TTF_Font* font = AtSize(pixelSize)) {
    m = {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
  } else {
    // No font: a plain box metric, still deterministic.
    m = {pixelSize * 7 / 8, -(pixelSize / 8), pixelSize};
  }
  metrics_[pixelSize] = m;
  return m;
}

int Font::Advance(char32_t codepoint, int pixelSize) {
  pixelSize = ClampSize(pixelSize);
  uint64_t key = Key(codepoint, pixelSize);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  // Half the size stands in when no face opens; a face that cannot measure the glyph gives 0
  // instead.
  int advance = pixelSize / 2;
  int minx = 0, maxx = 0, miny = 0, maxy = 0;
  if (TTF_Font* font = AtSize(pixelSize)) {
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  }
  advances_[key] = advance;
  return advance;
}

bool Font::HasGlyph(char32_t codepoint) {
  auto it = provided_.find(codepoint);
  if (it != provided_.end()) return it->second;
  // Whether a glyph exists does not depend on size, so the size used by the constructor's test
  // serves here too.
  TTF_Font* font = AtSize(16);
  bool has = font && TTF_GlyphIsProvided32(font, codepoint) != 0;
  provided_[codepoint] = has;
  return has;
}

const Font::GlyphBitmap& Font::Glyph(char32_t codepoint, int pixelSize) {
  pixelSize = ClampSize(pixelSize);
  uint64_t key = Key(codepoint, pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) {
    glyphUse_.splice(glyphUse_.begin(), glyphUse_, it->second.use);
    return *it->second.bitmap;
  }
  // Evicting before the new glyph is added keeps it from being dropped at once; the total may
  // therefore pass the budget by the latest glyph until the next miss.
  EvictGlyphs();
  auto glyph = std::make_unique<GlyphBitmap>();
  TTF_Font* font = AtSize(pixelSize);
  // White text leaves the glyph's coverage in the alpha channel, the only part kept; colour is
  // left to whoever draws it.
  SDL_Surface* rendered = font ? TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
  if (rendered) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb) {
      glyph->width = argb->w;
      glyph->height = argb->h;
      glyph->alpha.resize(static_cast<std::size_t>(argb->w) * argb->h);
      SDL_LockSurface(argb);
      for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its
        // width.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) glyph->alpha[static_cast<std::size_t>(y) * argb->w + x] = row[x] >> 24;
      }
      SDL_UnlockSurface(argb);
      SDL_FreeSurface(argb);
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
      // SDL_ttf shifts glyphs with a negative left bearing right by that amount.
      glyph->offsetX = std::min(minx, 0);
    }
  }
  // The bitmap lives on the heap, so this reference survives the move into the map and later
  // rehashing.
  const GlyphBitmap& ref = *glyph;
  // EvictGlyphs subtracts this same sum, so both must change together. A glyph that failed to
  // render is cached empty and still counts its struct size.
  glyphBytes_ += ref.alpha.size() + sizeof(GlyphBitmap);
  glyphUse_.push_front(key);
  glyphs_[key] = {std::move(glyph), glyphUse_.begin()};
  return ref;
}

void Font::EvictGlyphs() {
  while (glyphBytes_ > kGlyphBudgetBytes && !glyphUse_.empty()) {
    auto oldest = glyphs_.find(glyphUse_.back());
    glyphBytes_ -= oldest->second.bitmap->alpha.size() + sizeof(GlyphBitmap);
    glyphs_.erase(oldest);
    glyphUse_.pop_back();
  }
}

}  // namespace engine
