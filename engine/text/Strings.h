#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text helpers with ordinal (byte-exact) matching, on UTF-8 text.

namespace engine {

enum class SplitOptions { KeepEmptyEntries, RemoveEmptyEntries };

// Pieces between the separators, in order: "a,,b" gives "a", "", "b" (or "a", "b" without
// empty entries), and "" gives one empty piece (or none). An empty separator gives the
// whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmptyEntries);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Unicode white space: tab to carriage return, space, U+0085, U+00A0, U+1680, U+2000 to
// U+200A, U+2028, U+2029, U+202F, U+205F and the ideographic space U+3000.
bool IsWhiteSpace(char32_t codePoint);
// True for the empty text too.
bool IsWhiteSpaceOnly(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Every occurrence, left to right, not overlapping; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

// Strict decimal integer: an optional '+' or '-', then ASCII digits only, nothing before or
// after, within the range of long long. Anything else gives nothing.
std::optional<long long> ParseInt(std::string_view text);
// The lenient signed 32-bit reading: as ParseInt, but spaces, tabs and line breaks
// (U+0009 to U+000D, U+0020) around the number are allowed; out of range gives nothing.
std::optional<int32_t> TryParseInt32(std::string_view text);

}  // namespace engine
