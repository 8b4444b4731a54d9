/*
 * Turns label markup into runs of decoded text, each with its own size and colour. Parse scans the
 * bytes once and gathers plain text until a tag is accepted; the text so far is then emitted with
 * the innermost open colour and size, before the tag changes them. Colours and sizes nest on
 * separate stacks, so closing one kind leaves the other as it was. A tag that fails a check stays
 * in the text as typed.
 */
#include "engine/sprite/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxTextSize = 1024;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
  return s;
}

// The whole input must be used up: for "1g" from_chars stops after the 1, and the end check
// refuses it.
bool ParseHexByte(std::string_view s, uint8_t& out) {
  unsigned value = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = static_cast<uint8_t>(value);
  return true;
}

// from_chars does not store a value that is out of range, so the exponent's sign has to tell the
// two cases apart: 1e999 is too large, 1e-999 too close to zero.
bool HasNegativeExponent(std::string_view number) {
  auto e = number.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
}

std::optional<int> ParseSize(std::string_view value, int current) {
  value = Trim(value);
  if (value.empty()) return std::nullopt;
  bool percent = value.back() == '%';
  if (percent) value.remove_suffix(1);
  if (value.empty()) return std::nullopt;
  bool relative = value.front() == '+' || value.front() == '-';
  int sign = value.front() == '-' ? -1 : 1;
  // from_chars does not accept a leading plus, so the sign is taken off here and applied below.
  if (relative) value.remove_prefix(1);
  double number = 0.0;
  auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (p != value.data() + value.size()) return std::nullopt;
  // A number past the range of double still names a size: the largest, or the smallest for
  // one too close to zero.
  if (ec == std::errc::result_out_of_range) number = HasNegativeExponent(value) ? 0.0 : HUGE_VAL;
  else if (ec != std::errc()) return std::nullopt;
  // With a current size of 20, "12" gives 12, "150%" gives 30, "+4" gives 24 and "-4" gives 16.
  double size = percent ? current * number / 100.0 : relative ? current + sign * number : number;
  // Clamped before the conversion to int, which would wrap a huge size; NaN counts as huge.
  if (std::isnan(size)) return kMaxTextSize;
  return static_cast<int>(std::lround(std::clamp(size, 1.0, static_cast<double>(kMaxTextSize))));
}

struct Tag {
  std::string_view name;
  std::string_view value;
  bool closing = false;
};

std::optional<Tag> ReadTag(std::string_view body) {
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  auto eq = body.find('=');
  // Without '=' the position is npos, and substr then takes the whole body as the name.
  tag.name = body.substr(0, eq);
  if (eq != std::string_view::npos) tag.value = body.substr(eq + 1);
  if (tag.name != "color" && tag.name != "size") return std::nullopt;
  // An opening tag needs a value and a closing tag must have none, so "<color>" and "</size=3>"
  // both stay text.
  if (tag.closing != tag.value.empty()) return std::nullopt;
  return tag;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Trim(value);
  static const std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
      {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
      {"orange", Color::FromBytes(255, 128, 0)}, {"purple", Color::FromBytes(160, 32, 240)}};
  for (const auto& [name, color] : kNames) {
    if (value == name) return color;
  }
  if (value.empty() || value.front() != '#') return std::nullopt;
  value.remove_prefix(1);
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  // Alpha starts opaque for the six-digit form: "#FF8000" gives 255, 128, 0, 255.
  uint8_t c[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < value.size() / 2; ++i) {
    if (!ParseHexByte(value.substr(i * 2, 2), c[i])) return std::nullopt;
  }
  return Color::FromBytes(c[0], c[1], c[2], c[3]);
}

std::vector<TextSpan> RichText::Plain(std::string_view utf8, int baseSize) {
  return {TextSpan{DecodeUtf8(utf8), baseSize, Color::white(), false}};
}

std::vector<TextSpan> RichText::Parse(std::string_view utf8, int baseSize) {
  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  std::vector<int> sizes{baseSize};
  std::string pending;
  // Has to run before either stack changes, since it reads the style from their tops. Adjacent
  // tags leave nothing pending and so make no empty span. With no colour open the span is marked
  // as uncoloured, and TextLayout::Bake then uses the label's base colour.
  auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span{DecodeUtf8(pending), sizes.back(), colors.empty() ? Color::white() : colors.back(), !colors.empty()};
    spans.push_back(std::move(span));
    pending.clear();
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (utf8[i] == '<') {
      auto close = utf8.find('>', i + 1);
      std::optional<Tag> tag = close == std::string_view::npos ? std::nullopt : ReadTag(utf8.substr(i + 1, close - i - 1));
      bool applied = false;
      if (tag && tag->name == "color") {
        if (tag->closing) {
          if (!colors.empty()) {
            flush();
            colors.pop_back();
          }
          // A closing tag with nothing open is still swallowed, not shown.
          applied = true;
        } else if (auto color = ParseColor(tag->value)) {
          flush();
          colors.push_back(*color);
          applied = true;
        }
      } else if (tag && tag->name == "size") {
        if (tag->closing) {
          // The bottom entry is the base size and is never popped, so sizes.back() stays valid.
          if (sizes.size() > 1) {
            flush();
            sizes.pop_back();
          }
          // Relative sizes build on the innermost open one: from a base of 20, "50%" gives 10 and
          // "+2" inside it gives 12.
          applied = true;
        } else if (auto size = ParseSize(tag->value, sizes.back())) {
          flush();
          sizes.push_back(*size);
          applied = true;
        }
      }
      if (applied) {
        i = close + 1;
        continue;
      }
    }
    // Only one byte is taken after a refused '<', so a proper tag right behind it is still found:
    // "<<size=10>" shows one '<' and sets the size.
    pending += utf8[i++];
  }
  // The tail has no tag after it to emit it; tags left open hold to the end of the text.
  flush();
  return spans;
}

std::string RichText::Escape(std::string_view text) {
  // A zero-width no-break space after '<' keeps it from starting a tag; the font draws nothing for it.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += "\xEF\xBB\xBF";
  }
  return out;
}

}  // namespace engine

