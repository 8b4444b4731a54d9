#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Number formatting in the forms the game's texts use: "{0:0000}" (zero padded to at least
// four digits), "{0:D2}" (the same, written as a digit count), "{0:f1}" (fixed point with one
// decimal) and plain "{0}".

namespace engine {

// Formats: "", "0", "00", ... (zeros give the minimum digit count), "D" or "Dn"/"dn". The sign
// stands before the padding: -5 with "000" gives "-005". An unknown format gives plain decimal.
std::string FormatInteger(long long value, std::string_view format);
// Fixed point with `decimals` digits after the point, rounded half away from zero on the
// value's 15 significant digits (so 2.25 gives "2.3" and 0.15 gives "0.2"). A result that
// rounds to zero carries no minus sign.
std::string FormatFixed(double value, int decimals);

class FormatArg {
 public:
  FormatArg(int value) : value_(static_cast<long long>(value)) {}
  FormatArg(long value) : value_(static_cast<long long>(value)) {}
  FormatArg(long long value) : value_(value) {}
  FormatArg(float value) : value_(static_cast<double>(value)) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}

  // Integers take FormatInteger formats and "f"/"F" + decimals; reals take "f"/"F" + decimals
  // and otherwise print in the shortest form that reads back; text ignores the format.
  std::string Render(std::string_view format) const;

 private:
  std::variant<long long, double, std::string_view> value_;
};

// Composite formatting: "{i}" or "{i:format}" takes argument i; "{{" and "}}" are braces. A
// reference to a missing argument, or an unclosed brace, is copied as it stands.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace engine
