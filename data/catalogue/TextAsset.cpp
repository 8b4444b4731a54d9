/*
 * Reads text assets from disk and turns them into checked lists of entries. FileSource returns a
 * loader that hands over a file's raw bytes, and ParseLines cuts such text into entries, calling
 * IsValidUtf8 on each. CharCount measures length on its own and does not check its input, so it
 * expects valid UTF-8.
 */
#include "data/catalogue/TextAsset.h"

#include <fstream>
#include <sstream>

#include <utf8proc.h>

#include "data/catalogue/DataLoadError.h"

TextAsset::Source TextAsset::FileSource(std::string directory) {
  // The loader owns its copy of the directory and opens the file anew on each call.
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
  // For "a\nb\n" the start moves from 0 to 2 to 4, the text's size, so the final break adds no
  // third entry.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string entry;
    for (char c : text.substr(start, end - start)) {
      if (c != '\r' && c != '\n') entry.push_back(c);
    }
    // Tested after the carriage returns are dropped, so a line holding only "\r" counts as empty
    // too.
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
    // A four-byte lead passes both tests and adds 2. A Latin letter, a three-byte kana and a
    // four-byte emoji together give 1 + 1 + 2 = 4.
    if ((c & 0xF8) == 0xF0) ++units;  // outside the basic plane: a surrogate pair
  }
  return units;
}

// utf8proc refuses overlong forms, surrogates, values past U+10FFFF and cut sequences.
bool TextAsset::IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t read = utf8proc_iterate(p, left, &codePoint);
    // A negative result is utf8proc's error code, and stopping at zero as well keeps the loop from
    // standing still.
    if (read <= 0) return false;
    p += read;
    left -= read;
  }
  return true;
}
