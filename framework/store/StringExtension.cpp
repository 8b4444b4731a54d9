/*
 * Converts and measures text one UTF-16 unit at a time. The converters and the cutter turn UTF-8
 * into UTF-16, work on the units and turn the result back. Counting and cutting share IsChar2Byte,
 * so a length from GetByteCount fits the limit that SubstringInByte applies.
 */
#include "framework/store/StringExtension.h"

#include "engine/text/Utf16.h"

namespace {

constexpr char16_t kIdeographicSpace = 0x3000;
// Distance between an ASCII letter or digit and its full-width form: 'A' 0x41 + 0xFEE0 = 0xFF21.
// The space does not follow this rule, hence its own constant.
constexpr char16_t kFullWidthOffset = 0xFEE0;

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

std::string StringExtension::ConvStrEm(std::string_view _str, bool _convertSpace) {
  std::u16string s = engine::ToUtf16(_str);
  for (char16_t& c : s) {
    if (IsAsciiAlnum(c)) {
      c = static_cast<char16_t>(c + kFullWidthOffset);
    } else if (c == u' ' && _convertSpace) {
      c = kIdeographicSpace;
    }
  }
  return engine::ToUtf8(s);
}

std::string StringExtension::ConvStrHalf(std::string_view _str, bool _convertSpace) {
  std::u16string s = engine::ToUtf16(_str);
  for (char16_t& c : s) {
    char16_t half = static_cast<char16_t>(c - kFullWidthOffset);
    if (c >= kFullWidthOffset && IsAsciiAlnum(half)) {
      c = half;
    } else if (c == kIdeographicSpace && _convertSpace) {
      c = u' ';
    }
  }
  return engine::ToUtf8(s);
}

bool StringExtension::IsChar2Byte(char16_t c) {
  bool oneByte = c <= 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F);
  return !oneByte;
}

bool StringExtension::IsCharHalfKatakana(char16_t c) { return c >= 0xFF65 && c <= 0xFF9F; }

// Each half of a surrogate pair counts 2, so a character outside the basic plane counts 4.
int StringExtension::GetByteCount(std::string_view self) {
  int count = 0;
  for (char16_t c : engine::ToUtf16(self)) count += IsChar2Byte(c) ? 2 : 1;
  return count;
}

std::string StringExtension::SubstringInByte(std::string_view self, int byteCount) {
  std::u16string s = engine::ToUtf16(self);
  int count = 0;
  std::size_t taken = 0;
  for (char16_t c : s) {
    int next = count + (IsChar2Byte(c) ? 2 : 1);
    // Stops before the unit that would pass the limit, so the result may be shorter than asked:
    // "aあ" cut to 2 gives "a", as the second character would make 3. A limit of 0 or less gives an
    // empty text.
    if (next > byteCount) break;
    count = next;
    ++taken;
  }
  // A high surrogate left without its partner would not be a character.
  if (taken > 0 && s[taken - 1] >= 0xD800 && s[taken - 1] <= 0xDBFF) --taken;
  return engine::ToUtf8(std::u16string_view(s).substr(0, taken));
}

std::string StringExtension::SafeSubstringInByte(std::string_view self, int byteCount) {
  if (GetByteCount(self) <= byteCount) return std::string(self);
  return SubstringInByte(self, byteCount);
}
