#include "data/catalogue/TextAsset.h"

#include <fstream>
#include <sstream>

#include "data/catalogue/DataLoadError.h"

TextAsset::Source TextAsset::FileSource(std::string directory) {
  return [directory = std::move(directory)](std::string_view name) -> std::optional<std::string> {
    std::ifstream in(directory + "/" + FileName(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
}

std::vector<std::string> TextAsset::ParseLines(std::string_view fileName, std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  int line = 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string entry;
    for (char c : text.substr(start, end - start)) {
      if (c != '\r' && c != '\n') entry.push_back(c);
    }
    if (entry.empty()) throw DataLoadError(std::string(fileName), line, "", "empty line");
    if (!IsValidUtf8(entry)) throw DataLoadError(std::string(fileName), line, "", "not UTF-8 text");
    entries.push_back(std::move(entry));
    start = end + 1;
    ++line;
  }
  if (entries.empty()) throw DataLoadError(std::string(fileName), -1, "", "the list is empty");
  return entries;
}

int TextAsset::CharCount(std::string_view utf8) {
  int units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++units;  // a lead byte starts a code point
    if ((c & 0xF8) == 0xF0) ++units;  // outside the basic plane: a surrogate pair
  }
  return units;
}

bool TextAsset::IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      extra = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;  // cut off at the end
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}
