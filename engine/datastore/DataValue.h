#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/datetime/DateTime.h"

namespace engine {

// A point on the earth in degrees.
struct GeoPoint {
  double latitude = 0.0;
  double longitude = 0.0;
  bool operator==(const GeoPoint&) const = default;
  // Great-circle distance in kilometres (haversine on a sphere of the earth's mean radius).
  double DistanceKm(const GeoPoint& other) const;
  bool IsValid() const;
};

// One field of a stored object: missing, an integer, a real, a text, a UTC date-time (kept to
// the millisecond, as the stores keep it) or a geographic point.
class DataValue {
 public:
  enum class Type { Missing, Int, Double, Text, Date, Geo };

  DataValue() = default;
  DataValue(int value) : value_(static_cast<int64_t>(value)) {}
  DataValue(int64_t value) : value_(value) {}
  DataValue(double value) : value_(value) {}
  DataValue(std::string value) : value_(std::move(value)) {}
  DataValue(const char* value) : value_(std::string(value)) {}
  DataValue(DateTime value);
  DataValue(GeoPoint value) : value_(value) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  bool IsMissing() const { return type() == Type::Missing; }
  bool IsNumber() const { return type() == Type::Int || type() == Type::Double; }

  // Conversions as a reader of "whatever the store returned" wants them: numbers to either
  // kind (a real truncated toward zero), texts to numbers when they hold one, dates as they
  // are; anything else gives the fallback.
  int64_t AsInt(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0.0) const;
  std::string AsText() const;
  std::optional<DateTime> AsDate() const;
  std::optional<GeoPoint> AsGeo() const;

  // Numbers compare by value whatever their kind (2 equals 2.0); values of different kinds
  // are unequal. Missing equals only missing.
  bool operator==(const DataValue& other) const;
  // Order inside one kind (numbers together); empty when the kinds cannot be ordered.
  std::optional<int> Compare(const DataValue& other) const;

 private:
  std::variant<std::monostate, int64_t, double, std::string, DateTime, GeoPoint> value_;
};

}  // namespace engine
