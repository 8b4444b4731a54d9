#pragma once
#include <string>
#include <string_view>

// Text helpers: full-width forms of digits, Latin letters and the space, and byte counts under
// the single-byte set of code page 932 (Shift_JIS). Texts are UTF-8; counts go by UTF-16 units.
class StringExtension {
 public:
  static std::string ConvStrEm(std::string_view _str, bool _convertSpace = true);
  static std::string ConvStrHalf(std::string_view _str, bool _convertSpace = true);
  static bool IsChar2Byte(char16_t c);
  static bool IsCharHalfKatakana(char16_t c);
  static int GetByteCount(std::string_view self);
  static std::string SubstringInByte(std::string_view self, int byteCount);
  static std::string SafeSubstringInByte(std::string_view self, int byteCount);
};
