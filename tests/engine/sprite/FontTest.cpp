#include "engine/sprite/Font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Glyph pictures and faces stay within their budget however many new glyphs and sizes come,
// and a glyph drawn again after it was dropped is the same picture.
TEST(FontTest, TheCachesStayWithinTheirBudgetAndARedrawnGlyphIsTheSame) {
  Font font(QUORVEL_JAPANESE_FONT);
  ASSERT_TRUE(font.ok());
  const Font::GlyphBitmap& firstRef = font.Glyph(U'学', 64);
  const Font::GlyphBitmap first = firstRef;
  ASSERT_GT(first.width, 0);
  std::size_t most = 0;
  for (char32_t c = 0x4E00; c < 0x4E00 + 5000; ++c) {
    font.Glyph(c, 60 + static_cast<int>(c % 30) * 2);
    most = std::max(most, font.cachedGlyphBytes());
  }
  EXPECT_LE(most, Font::kGlyphBudgetBytes + (160u * 160u + sizeof(Font::GlyphBitmap)));
  EXPECT_LE(font.openSizes(), Font::kOpenSizesMax);
  const Font::GlyphBitmap& again = font.Glyph(U'学', 64);
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(again.height, first.height);
  EXPECT_EQ(again.offsetX, first.offsetX);
  EXPECT_EQ(again.alpha, first.alpha);
}

}  // namespace
}  // namespace engine
