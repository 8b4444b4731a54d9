/*
 * Keeps the allowed characters both as the original string and as a set of code points for quick
 * lookup. DefaultCustomFont loads the shipped text and FontProblem judges a text, but
 * SetCustomFont does not check what it is given, so callers run FontProblem first.
 */
#include "framework/input/CutomCharacterList.h"
#include "engine/core/BuildPaths.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf16.h"

std::string CutomCharacterList::DefaultCustomFontPath() {
  return std::string(engine::BuildPaths::AssetDir()) + "/text/CustomFont.txt";
}

const std::string& CutomCharacterList::DefaultCustomFont() {
  // Runs once, on the first call. A failed read is kept too, so the result stays empty until the
  // program ends.
  static const std::string font = [] {
    std::ifstream in(DefaultCustomFontPath(), std::ios::binary);
    if (!in) {
      engine::Log::Write("CutomCharacterList", "cannot read " + DefaultCustomFontPath());
      return std::string();
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }();
  return font;
}

std::string CutomCharacterList::FontProblem(std::string_view text) {
  if (text.empty()) return "holds no characters";
  std::size_t pos = 0;
  for (int character = 1; pos < text.size(); ++character) {
    const std::size_t start = pos;
    const char32_t c = engine::DecodeUtf8(text, pos);
    const std::string where = " at character " + std::to_string(character);
    // A real U+FFFD in the text is allowed; the byte comparison tells it from one that stands for
    // a bad sequence.
    if (c == U'\uFFFD' && text.substr(start, pos - start) != "\uFFFD") return "is not UTF-8 text" + where;
    // Line ends count as control characters, which is why DefaultCustomFont strips trailing ones.
    if (c < 0x20 || c == 0x7F) return "holds a control character" + where;
    if (c == U'斷' || c == U'區') return "holds a character the game reserves" + where;
  }
  return {};
}

void CutomCharacterList::SetCustomFont(std::string font) {
  customFont = std::move(font);
  // Without this, characters of the previous font would stay usable.
  characters_.clear();
  for (char32_t c : engine::ToCodePoints(customFont)) characters_.insert(c);
}

// A character above U+FFFF takes two units, so test it with CheckCanUseElement.
bool CutomCharacterList::CheckCanUseCharacter(char16_t _char) const { return characters_.count(_char) != 0; }

bool CutomCharacterList::CheckCanUseElement(std::string_view _element) const {
  if (_element.empty()) return false;
  for (char32_t c : engine::ToCodePoints(_element)) {
    if (characters_.count(c) == 0) return false;
  }
  return true;
}

int CutomCharacterList::CheckCanUseCharacter(std::string_view _str) const {
  int position = 0;
  for (std::string_view element : engine::TextElements(_str)) {
    // Stops at the first usable element: with only "b" in the set, "ab" gives 1.
    if (CheckCanUseElement(element)) return position;
    ++position;
  }
  return -1;
}
