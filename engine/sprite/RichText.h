#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite/TextLayout.h"

namespace engine {

// The label markup: <color=#RRGGBB> or #RRGGBBAA (also a few colour names) ... </color>, and
// <size=N> (font pixels), <size=N%> or <size=+N>/<size=-N> (relative) ... </size>; tags nest.
// Anything else that looks like a tag is shown as typed.
class RichText {
 public:
  static std::vector<TextSpan> Parse(std::string_view utf8, int baseSize);
  // Spans of the text shown exactly as typed, markup included.
  static std::vector<TextSpan> Plain(std::string_view utf8, int baseSize);
  // Makes outside text (other players' names) safe to place inside markup.
  static std::string Escape(std::string_view text);
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
