/*
 * Converts, compares and orders the values held by a DataValue, and measures distances between
 * points. Conversions and comparisons branch on type(), which is the index of the variant's active
 * member, so a std::get stays in the branch that has checked its kind. A conversion that cannot be
 * made gives the fallback, an empty text or an empty optional rather than throwing.
 */
#include "engine/datastore/DataValue.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kPi = 3.14159265358979323846;
// A tick is 100 nanoseconds. The date constructor divides and multiplies by this to drop the part
// below a millisecond: 12,345,678 ticks become 12,340,000.
constexpr int64_t kTicksPerMillisecond = 10'000;

double Radians(double degrees) { return degrees * kPi / 180.0; }

template <class T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// A text that is a number and nothing else, or the fallback.
template <class T>
T ParseWhole(const std::string& text, T fallback) {
  // from_chars takes no leading space or plus sign and stops at the first character that does not
  // fit, hence the test of `end`. As an integer "12" parses, while "12.5", an empty text and a
  // number too large for T give the fallback.
  T parsed{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  return error == std::errc() && end == text.data() + text.size() ? parsed : fallback;
}

}  // namespace

double GeoPoint::DistanceKm(const GeoPoint& other) const {
  double dLat = Radians(other.latitude - latitude);
  // Needs no wrapping at the date line: from 179 to -179 the difference is -358 degrees, whose
  // halved and squared sine equals that of 2 degrees.
  double dLng = Radians(other.longitude - longitude);
  double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
             std::cos(Radians(latitude)) * std::cos(Radians(other.latitude)) *
                 std::sin(dLng / 2) * std::sin(dLng / 2);
  // Rounding can lift `a` just above 1 for opposite points, where asin would give NaN. From (0, 0)
  // to (0, 180) `a` is 1 and the result about 20,015 km.
  return 2.0 * kEarthRadiusKm * std::asin(std::sqrt(std::min(1.0, a)));
}

bool GeoPoint::IsValid() const {
  return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90.0 &&
         latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

// The stores keep milliseconds; cutting here makes a value read back equal to the one set.
DataValue::DataValue(DateTime value)
    : value_(DateTime(value.ToUniversalTime().Ticks() / kTicksPerMillisecond * kTicksPerMillisecond,
                      DateTimeKind::Utc)) {}

int64_t DataValue::AsInt(int64_t fallback) const {
  switch (type()) {
    case Type::Int:
      return std::get<int64_t>(value_);
    case Type::Double: {
      double d = std::get<double>(value_);
      // Casting a double outside the int64_t range is undefined, and the limit stays just below
      // its maximum of about 9.223e18. Within it, 2.9 gives 2 and -2.9 gives -2.
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return fallback;
      return static_cast<int64_t>(d);
    }
    case Type::Text:
      return ParseWhole(std::get<std::string>(value_), fallback);
    default:
      return fallback;
  }
}

double DataValue::AsDouble(double fallback) const {
  switch (type()) {
    case Type::Int:
      return static_cast<double>(std::get<int64_t>(value_));
    case Type::Double:
      return std::get<double>(value_);
    case Type::Text:
      return ParseWhole(std::get<std::string>(value_), fallback);
    default:
      return fallback;
  }
}

std::string DataValue::AsText() const {
  switch (type()) {
    case Type::Int:
      return std::to_string(std::get<int64_t>(value_));
    case Type::Double: {
      // to_chars writes the shortest text that reads back as the same double, at most 24
      // characters, so 2.0 becomes "2".
      char buffer[32];
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value_));
      return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    case Type::Text:
      return std::get<std::string>(value_);
    default:
      return {};
  }
}

std::optional<DateTime> DataValue::AsDate() const {
  if (type() == Type::Date) return std::get<DateTime>(value_);
  return std::nullopt;
}

std::optional<GeoPoint> DataValue::AsGeo() const {
  if (type() == Type::Geo) return std::get<GeoPoint>(value_);
  return std::nullopt;
}

bool DataValue::operator==(const DataValue& other) const {
  if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
  // Variants are equal only when they hold the same alternative, so the text "2" does not equal
  // the number 2.
  return value_ == other.value_;
}

std::optional<int> DataValue::Compare(const DataValue& other) const {
  if (IsNumber() && other.IsNumber()) {
    // Two integers are ordered without going through double, which cannot tell 9007199254740993
    // from 9007199254740992.
    if (type() == Type::Int && other.type() == Type::Int) {
      return Order(std::get<int64_t>(value_), std::get<int64_t>(other.value_));
    }
    return Order(AsDouble(), other.AsDouble());
  }
  if (type() != other.type()) return std::nullopt;
  switch (type()) {
    case Type::Text:
      return Order(std::get<std::string>(value_), std::get<std::string>(other.value_));
    case Type::Date:
      return Order(std::get<DateTime>(value_).Ticks(), std::get<DateTime>(other.value_).Ticks());
    // Two points, or two missing values, have no order even when they are equal.
    default:
      return std::nullopt;
  }
}

}  // namespace engine
