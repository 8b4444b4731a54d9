#pragma once
#include <string>
#include <string_view>

// Text is kept as UTF-8 everywhere; these helpers count and cut it in UTF-16 code units, the
// measure the game's lengths and positions are given in (a character outside the Basic
// Multilingual Plane, such as most emoji, counts 2).
//
// Cutting rule: a cut never splits a surrogate pair. A character whose two units straddle a
// cut edge is left out whole, so a result can be one unit shorter than asked at each edge.
// Positions and lengths outside the text are brought inside it rather than failing.
//
// Malformed UTF-8 is read one byte at a time as U+FFFD (one unit); the cutting helpers copy
// such bytes through unchanged, the converters write U+FFFD.

namespace engine {

// Decodes the code point at text[pos] and moves pos past it. pos must be < text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);
std::u32string ToCodePoints(std::string_view utf8);
std::string FromCodePoints(std::u32string_view codePoints);

int Utf16Length(std::string_view text);
// Units [start, start + length) of the text, by the cutting rule above.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);
// The text without units [start, start + count); a character straddling an edge goes too.
std::string Utf16Remove(std::string_view text, int start, int count);
std::string Utf16Remove(std::string_view text, int start);
// Ordinal search by UTF-16 unit (stray bytes read as U+FFFD on both sides); the unit position
// of the first match at or after startIndex, or -1. An empty needle matches at startIndex
// (brought inside the text).
int Utf16IndexOf(std::string_view text, std::string_view needle, int startIndex = 0);
// The byte offset in the text of a unit position (the end of the text when past it; the
// start of a pair when inside it).
size_t Utf16ToByteOffset(std::string_view text, int unitPosition);

}  // namespace engine
