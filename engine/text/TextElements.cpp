/*
 * Walks the text one code point at a time and cuts wherever utf8proc reports a grapheme boundary.
 */
#include "engine/text/TextElements.h"

#include <utf8proc.h>

#include "engine/text/Utf16.h"

namespace engine {

std::vector<std::string_view> TextElements(std::string_view text) {
  std::vector<std::string_view> elements;
  utf8proc_int32_t state = 0;
  utf8proc_int32_t previous = 0;
  size_t elementStart = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t begin = pos;
    auto codePoint = static_cast<utf8proc_int32_t>(DecodeUtf8(text, pos));
    // The first code point has no predecessor to compare with. `state` must persist between calls,
    // since some boundaries, such as those between flag pairs, depend on more than two neighbours.
    if (begin > 0 && utf8proc_grapheme_break_stateful(previous, codePoint, &state)) {
      elements.push_back(text.substr(elementStart, begin - elementStart));
      elementStart = begin;
    }
    previous = codePoint;
  }
  if (pos > elementStart) elements.push_back(text.substr(elementStart));
  return elements;
}

int TextElementCount(std::string_view text) {
  return static_cast<int>(TextElements(text).size());
}

}  // namespace engine
