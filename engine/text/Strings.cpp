/*
 * Splits, joins, trims, replaces and parses UTF-8 text. Matching and cutting at separators work on
 * bytes, while trimming decodes whole code points to recognise Unicode white space. Both trims
 * share two scanning helpers that return byte offsets, and TryParseInt32 adds white space and
 * range handling on top of ParseInt.
 */
#include "engine/text/Strings.h"

#include <charconv>
#include <limits>

#include "engine/text/Utf16.h"

namespace engine {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Byte length of the leading white space.
size_t LeadingWhiteSpace(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    // Decoding moves `next`, so pos stays at the start of the first character that is not white
    // space.
    size_t next = pos;
    if (!IsWhiteSpace(DecodeUtf8(text, next))) break;
    pos = next;
  }
  return pos;
}

// Byte offset where the trailing white space begins.
size_t TrailingWhiteSpaceStart(std::string_view text) {
  // Scans forward, as the decoder only reads that way, and remembers the end of the last visible
  // character. " a b " gives 4; text of white space alone gives 0.
  size_t end = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (!IsWhiteSpace(DecodeUtf8(text, pos))) end = pos;
  }
  return end;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options) {
  std::vector<std::string> pieces;
  auto add = [&](std::string_view piece) {
    if (!piece.empty() || options == SplitOptions::KeepEmptyEntries) pieces.emplace_back(piece);
  };
  // An empty separator would match at `start` without advancing, and the loop would not end.
  if (separator.empty()) {
    add(text);
    return pieces;
  }
  size_t start = 0;
  for (size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, start)) {
    add(text.substr(start, found - start));
    start = found + separator.size();
  }
  // Also runs when the text ends in a separator: "a," adds "a" in the loop and the empty piece
  // here.
  add(text.substr(start));
  return pieces;
}

// Empty pieces still get their separators, so joining with the same separator undoes a Split that
// kept empty entries.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out.append(separator);
    out += pieces[i];
  }
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsWhiteSpaceOnly(std::string_view text) { return LeadingWhiteSpace(text) == text.size(); }

std::string Trim(std::string_view text) {
  // The end is measured on what remains, so the offset belongs to `rest` and not to the original
  // text.
  std::string_view rest = text.substr(LeadingWhiteSpace(text));
  return std::string(rest.substr(0, TrailingWhiteSpaceStart(rest)));
}

std::string TrimStart(std::string_view text) {
  return std::string(text.substr(LeadingWhiteSpace(text)));
}

std::string TrimEnd(std::string_view text) {
  return std::string(text.substr(0, TrailingWhiteSpaceStart(text)));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match without advancing.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, start)) {
    out.append(text.substr(start, found - start));
    out.append(to);
    // The search goes on in the source after the match, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa".
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::optional<long long> ParseInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Only one sign is taken off above, so "+-5" ends here, as does a sign alone.
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  // Read the magnitude unsigned so that the most negative value parses too.
  unsigned long long magnitude = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, magnitude);
  // Fails on a magnitude beyond unsigned long long, or on anything left after the digits, as in
  // "12a".
  if (error != std::errc() || ptr != end) return std::nullopt;
  constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  if (negative) {
    // The negative range reaches one further than the positive. That last magnitude does not fit a
    // long long before negation, so the minimum is returned directly.
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<long long>::min()
                                 : -static_cast<long long>(magnitude);
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<long long>(magnitude);
}

// Strips ASCII white space only: unlike Trim, it leaves a U+3000 in place, and the parse then
// fails.
std::optional<int32_t> TryParseInt32(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  auto value = ParseInt(text);
  if (!value || *value < std::numeric_limits<int32_t>::min() ||
      *value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

}  // namespace engine
