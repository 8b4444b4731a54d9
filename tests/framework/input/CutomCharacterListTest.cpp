/*
 * Checks which characters count as usable, first for the shipped set against the real Japanese
 * font, then for a three-character set on a component. A lookup answers yes or no for one
 * character, or gives the position of the first allowed element in a string.
 */
#include "framework/input/CutomCharacterList.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/text/Utf16.h"

namespace {

TEST(CutomCharacterListTest, ShippedSetIsWhatTheFontShowsLessTheMarks) {
  const std::u32string set = engine::ToCodePoints(CutomCharacterList::DefaultCustomFont());
  ASSERT_GT(set.size(), 6000u);
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(QUORVEL_JAPANESE_FONT, 16);
  ASSERT_NE(font, nullptr);
  for (char32_t c : set) ASSERT_TRUE(TTF_GlyphIsProvided32(font, c)) << static_cast<unsigned>(c);
  TTF_CloseFont(font);
  TTF_Quit();
  for (char32_t c : std::u32string(U"Aa0 あアｱ亜漢、。ー\u3000")) EXPECT_NE(set.find(c), std::u32string::npos);
  for (char32_t c : std::u32string(U"斷區\t\n😀")) EXPECT_EQ(set.find(c), std::u32string::npos);
}

TEST(CutomCharacterListTest, FindsTheFirstAllowedTextElement) {
  engine::Engine engine;
  CutomCharacterList* list = engine::GameObject::Create("List")->AddComponent<CutomCharacterList>();
  list->SetCustomFont("あいう");
  EXPECT_TRUE(list->CheckCanUseCharacter(u'い'));
  EXPECT_FALSE(list->CheckCanUseCharacter(u'え'));
  EXPECT_EQ(list->CheckCanUseCharacter("あ"), 0);
  EXPECT_EQ(list->CheckCanUseCharacter("え"), -1);
  // The emoji is element 0 and e with its combining accent is element 1, so う is at 2 although
  // four UTF-16 units precede it.
  EXPECT_EQ(list->CheckCanUseCharacter("😀e\u0301う"), 2) << "positions count text elements";
  EXPECT_EQ(list->CheckCanUseCharacter(""), -1);
}

}  // namespace
