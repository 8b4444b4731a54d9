#include "framework/input/CutomCharacterList.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf16.h"

std::string CutomCharacterList::DefaultCustomFontPath() {
  return std::string(QUORVEL_ASSET_DIR) + "/text/CustomFont.txt";
}

const std::string& CutomCharacterList::DefaultCustomFont() {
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

void CutomCharacterList::SetCustomFont(std::string font) {
  customFont = std::move(font);
  characters_.clear();
  for (char32_t c : engine::ToCodePoints(customFont)) characters_.insert(c);
}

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
    if (CheckCanUseElement(element)) return position;
    ++position;
  }
  return -1;
}
