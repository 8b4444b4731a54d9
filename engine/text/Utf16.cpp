/*
 * Converts between UTF-8, UTF-16 and code points, and lets UTF-8 text be measured and cut by
 * UTF-16 unit positions. DecodeUtf8 drives the forward walks, and a malformed byte counts as one
 * unit everywhere. Positions have to be found by walking from the start, so the cost grows with
 * the text.
 */
#include "engine/text/Utf16.h"

#include <algorithm>
#include <climits>

#include <utf8proc.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int UnitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Appends the whole characters whose units lie inside [first, last).
std::string CutUnits(std::string_view text, int64_t first, int64_t last) {
  // Copies the original bytes, so a malformed byte inside the range stays as it was. A character
  // cut by either edge is dropped: units 0 to 2 of "a", U+1F600, "b" give just "a".
  std::string out;
  int64_t unit = 0;
  size_t pos = 0;
  while (pos < text.size() && unit < last) {
    size_t begin = pos;
    int64_t width = UnitsOf(DecodeUtf8(text, pos));
    if (unit >= first && unit + width <= last) out.append(text.substr(begin, pos - begin));
    unit += width;
  }
  return out;
}

}  // namespace

// Callers check that pos is inside the text. It moves by at least one byte even on malformed
// input, which keeps their loops finite.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  utf8proc_int32_t codePoint = 0;
  utf8proc_ssize_t read = utf8proc_iterate(
      reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
      static_cast<utf8proc_ssize_t>(text.size() - pos), &codePoint);
  if (read <= 0) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<size_t>(read);
  return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  // Surrogates and values above U+10FFFF are not valid code points and are written as U+FFFD.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) {
    codePoint = kReplacement;
  }
  utf8proc_uint8_t buffer[4];
  utf8proc_ssize_t size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: four bytes make at most two units, and a malformed byte makes one.
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = DecodeUtf8(utf8, pos);
    if (cp >= 0x10000) {
      // The 20 bits left are split ten and ten: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                          (static_cast<char32_t>(utf16[i + 1]) - 0xDC00));
      // Skips the low half, which the pair has already used.
      ++i;
    } else {
      // A surrogate without its partner has no UTF-8 form and becomes U+FFFD.
      AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit);
    }
  }
  return out;
}

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  size_t pos = 0;
  while (pos < utf8.size()) out.push_back(DecodeUtf8(utf8, pos));
  return out;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

int Utf16Length(std::string_view text) {
  int64_t units = 0;
  size_t pos = 0;
  while (pos < text.size()) units += UnitsOf(DecodeUtf8(text, pos));
  // Longer text is reported as INT_MAX.
  return static_cast<int>(std::min<int64_t>(units, INT_MAX));
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  // Held in 64 bits so that start plus length cannot overflow. A negative start counts as 0 and
  // does not shorten the length: -2 with length 3 gives the first three units.
  int64_t first = std::max(start, 0);
  return CutUnits(text, first, first + std::max(length, 0));
}

std::string Utf16Substring(std::string_view text, int start) {
  return CutUnits(text, std::max(start, 0), INT64_MAX);
}

std::string Utf16Remove(std::string_view text, int start, int count) {
  int64_t first = std::max(start, 0);
  // A surrogate pair split by an edge of the removed range goes entirely: removing unit 1 from
  // "a", U+1F600, "b" gives "ab".
  return CutUnits(text, 0, first) + CutUnits(text, first + std::max(count, 0), INT64_MAX);
}

std::string Utf16Remove(std::string_view text, int start) {
  return CutUnits(text, 0, std::max(start, 0));
}

size_t Utf16ToByteOffset(std::string_view text, int unitPosition) {
  int64_t unit = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t begin = pos;
    unit += UnitsOf(DecodeUtf8(text, pos));
    // The first character ending past the position contains it, so a position inside a pair
    // answers the pair's first byte. In "éa" position 1 is byte 2; positions past the end give the
    // text's size.
    if (unit > unitPosition) return begin;
  }
  return text.size();
}

// Searched unit by unit: a byte search would let a needle of stray bytes match inside a
// character and answer a position that is no unit boundary.
int Utf16IndexOf(std::string_view text, std::string_view needle, int startIndex) {
  std::u16string units = ToUtf16(text);
  // A start past the end is pulled back to it, where only an empty needle is found.
  size_t from = std::min(static_cast<size_t>(std::max(startIndex, 0)), units.size());
  size_t found = units.find(ToUtf16(needle), from);
  return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

}  // namespace engine
