/*
 * Renders numbers and fills composite patterns. Format walks the pattern and hands each valid
 * field to FormatArg::Render, which picks the integer, fixed point or shortest form by the
 * argument's type and format. Fixed point output is built from decimal digits in a string, so
 * rounding and zero filling work on text and not on the binary value.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxPadding = 100;

// Negates in unsigned arithmetic, as the lowest long long has no positive counterpart. The sign is
// not counted: -42 with three digits gives "-042".
std::string PadDigits(long long value, int minDigits) {
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// A bare "f" means two decimals. Nothing is returned for other formats or a count outside 0 to
// 100, and Render then falls back to its other forms.
std::optional<int> FixedDecimals(std::string_view format) {
  if (format.empty() || (format[0] != 'f' && format[0] != 'F')) return std::nullopt;
  if (format.size() == 1) return 2;
  auto decimals = ParseInt(format.substr(1));
  if (!decimals || *decimals < 0 || *decimals > kMaxPadding) return std::nullopt;
  return static_cast<int>(*decimals);
}

// Without a precision, to_chars picks the shorter of plain and exponent notation, so 1e20 prints
// as "1e+20".
std::string ShortestReal(double value) {
  char buffer[64];
  auto [ptr, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, ptr) : std::string();
}

}  // namespace

std::string FormatInteger(long long value, std::string_view format) {
  if (!format.empty() && format.find_first_not_of('0') == std::string_view::npos) {
    // A longer run of zeros still pads to at most 100 digits.
    return PadDigits(value, static_cast<int>(std::min<size_t>(format.size(), kMaxPadding)));
  }
  if (!format.empty() && (format[0] == 'D' || format[0] == 'd')) {
    auto digits = format.size() == 1 ? std::optional<long long>(1) : ParseInt(format.substr(1));
    if (digits && *digits >= 0 && *digits <= kMaxPadding) {
      return PadDigits(value, static_cast<int>(*digits));
    }
  }
  return std::to_string(value);
}

std::string FormatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, kMaxPadding);
  // The value to 15 significant digits: d.dddddddddddddde±x.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
  std::string digits;
  for (const char* p = buffer; *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  // Digits before the point are exponent + 1; keep that many plus the decimals.
  int keep = exponent + 1 + decimals;
  // The value is too small to reach even the rounding digit: 0.004 with one decimal has exponent
  // -3 and keep -1. With keep 0 the first digit still decides: 0.05 with one decimal rounds up to
  // "0.1".
  if (keep < 0) {
    digits.clear();
  } else if (keep < kSignificantDigits) {
    bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    // The carry runs left through the nines. 9.96 with one decimal keeps "99", which turns into
    // "00" with the carry left over; the inserted 1 and the raised exponent then give "10.0".
    for (int i = keep - 1; roundUp && i >= 0; --i) {
      roundUp = digits[i] == '9';
      digits[i] = roundUp ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (roundUp) {
      digits.insert(digits.begin(), '1');
      ++exponent;
    }
  }
  // Place the digits: integer part, then the decimals, filling with zeros.
  int integerDigits = exponent + 1;
  std::string whole;
  std::string fraction;
  for (int i = 0; i < integerDigits; ++i) {
    whole.push_back(i < static_cast<int>(digits.size()) ? digits[i] : '0');
  }
  for (int i = 0; i < decimals; ++i) {
    // Negative for the zeros between the point and the first digit: 0.012 has integerDigits -1, so
    // its first decimal has index -1 and becomes '0'.
    int index = integerDigits + i;
    fraction.push_back(index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0');
  }
  std::string out = whole.empty() ? std::string(1, '0') : std::move(whole);
  if (decimals > 0) out += "." + fraction;
  // Tested on the finished text, because rounding can make a zero: -0.04 with one decimal gives
  // "0.0".
  bool isZero = out.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !isZero ? "-" + out : out;
}

std::string FormatArg::Render(std::string_view format) const {
  if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
  auto decimals = FixedDecimals(format);
  if (const auto* integer = std::get_if<long long>(&value_)) {
    // An integer shown as fixed point also keeps only 15 significant digits: 1234567890123456 with
    // "f0" gives "1234567890123460".
    return decimals ? FormatFixed(static_cast<double>(*integer), *decimals)
                    : FormatInteger(*integer, format);
  }
  double real = std::get<double>(value_);
  return decimals ? FormatFixed(real, *decimals) : ShortestReal(real);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::vector<FormatArg> list(args);
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces are taken first, so "{{0}}" gives "{0}" and no argument is read.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      i += 2;
      continue;
    }
    size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::string_view field = pattern.substr(i + 1, close - i - 1);
    size_t colon = field.find(':');
    auto index = ParseInt(field.substr(0, colon));
    // ParseInt allows no spaces, so "{ 0}" is copied unchanged too.
    if (!index || *index < 0 || *index >= static_cast<long long>(list.size())) {
      out.append(pattern.substr(i, close - i + 1));
    } else {
      std::string_view format = colon == std::string_view::npos ? "" : field.substr(colon + 1);
      out += list[static_cast<size_t>(*index)].Render(format);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace engine
