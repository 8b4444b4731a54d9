#pragma once
#include <string_view>
#include <vector>

namespace engine {

// Splits text into text elements, the characters a reader sees: a base with its combining
// marks, an emoji with its modifiers and joiners, a flag pair, a CR LF pair. Boundaries are
// Unicode's extended grapheme cluster rules (utf8proc). The views point into the text.
std::vector<std::string_view> TextElements(std::string_view text);
int TextElementCount(std::string_view text);

}  // namespace engine
