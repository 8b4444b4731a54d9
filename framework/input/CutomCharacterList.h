#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/core/SingletonCustom.h"

// The set of characters the game's font can show, as one string (scene data). The name field
// keeps only these.
//
// The shipped set, assets/text/CustomFont.txt, is every character of these ranges that the
// Japanese font (IPA P Gothic) provides, found with SDL2_ttf's TTF_GlyphIsProvided32: ASCII
// U+0020-007E, CJK symbols and punctuation U+3000-303F, hiragana U+3040-309F, katakana
// U+30A0-30FF, CJK ideographs U+4E00-9FFF, full-width and half-width forms U+FF01-FF9F and
// U+FFE0-FFE6. Two characters the font has are left out on purpose: "斷", the name field's mark
// for a dropped character, so that a mark always counts as unusable, and "區", the separator of
// the server team string, so that no typed name can forge its fields.
// CustomFontTest checks the file against the font.
class CutomCharacterList : public SingletonCustom<CutomCharacterList> {
 public:
  static std::string DefaultCustomFontPath();
  // Why `text` cannot serve as the set (empty, not UTF-8, a control character, or one of the
  // two characters left out above), or empty when it can.
  static std::string FontProblem(std::string_view text);
  // The shipped set, read once; empty (with a log line) when the file cannot be read.
  static const std::string& DefaultCustomFont();

  const std::string& GetCustomFont() const { return customFont; }
  void SetCustomFont(std::string font);

  // True when the set holds this UTF-16 unit.
  bool CheckCanUseCharacter(char16_t _char) const;
  // True when the set holds every character of this text element; a half-width kana with its
  // half-width voiced mark is one element, and each of its two characters is in the set.
  bool CheckCanUseElement(std::string_view _element) const;
  // The text-element position of the first element of _str that the set holds, or -1.
  int CheckCanUseCharacter(std::string_view _str) const;

 private:
  std::string customFont;
  std::unordered_set<char32_t> characters_;
};
