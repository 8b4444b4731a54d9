/*
 * Turns values, objects, changes and queries into the shared server's JSON and reads values and
 * objects back. The object and change functions go through EncodeValue and DecodeValue field by
 * field, so a new kind of value has to be added to both. Dates pass through FormatIso and ParseIso
 * in either direction. Unreadable input gives an empty result, not an exception, and the functions
 * share no state.
 */
#include "engine/datastore/DataCodec.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace engine::DataCodec {
namespace {

using nlohmann::json;

// Near takes every distance: 4 radians is more than half the globe.
constexpr double kAnyDistanceRadians = 4.0;

// Keys that DecodeObject must not store as ordinary fields: the identity is read separately and
// the others describe the object itself.
bool IsMetaField(std::string_view key) {
  return key == "objectId" || key == "createdAt" || key == "updatedAt" || key == "ACL" ||
         key == "__type" || key == "className";
}

// True only when the whole span is one number. from_chars stops quietly at the first character it
// cannot use, so "1a" would read as 1 without the test on the end pointer.
bool ReadNumber(std::string_view text, size_t at, size_t length, int& out) {
  if (at + length > text.size()) return false;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, out);
  return error == std::errc() && end == text.data() + at + length;
}

// An absent key, a value that is not text and a date that does not parse all give the same empty
// result.
std::optional<DateTime> DateField(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return ParseIso(it->get<std::string>());
}

// Equal has no name here because EncodeWhere handles it before asking for one.
const char* OperatorName(DataOp op) {
  switch (op) {
    case DataOp::NotEqual: return "$ne";
    case DataOp::Less: return "$lt";
    case DataOp::Greater: return "$gt";
    case DataOp::GreaterOrEqual: return "$gte";
    case DataOp::In: return "$in";
    case DataOp::NotIn: return "$nin";
    default: return "";
  }
}

}  // namespace

// The 'Z' in the pattern is literal text, so the time has to be converted to UTC before it is
// formatted.
std::string FormatIso(DateTime utc) {
  return utc.ToUniversalTime().Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::optional<DateTime> ParseIso(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
  // The length is tested first so that the fixed positions exist. The shortest form,
  // "2017-06-06T00:00:00Z", has 20 characters.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text.back() != 'Z') {
    return std::nullopt;
  }
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) ||
      !ReadNumber(text, 17, 2, second)) {
    return std::nullopt;
  }
  // With a fraction, three digits are the least accepted, which makes 24 characters. From
  // ".1234567Z" the 123 is read and the remaining digits are ignored.
  if (text.size() > 20) {
    // ".fff" and more digits: milliseconds are what the stores keep.
    if (text[19] != '.' || text.size() < 24 || !ReadNumber(text, 20, 3, milli)) return std::nullopt;
  }
  return DateTime::TryCreate(year, month, day, hour, minute, second, milli, DateTimeKind::Utc);
}

json EncodeValue(const DataValue& value) {
  switch (value.type()) {
    case DataValue::Type::Int: return value.AsInt();
    case DataValue::Type::Double: return value.AsDouble();
    case DataValue::Type::Text: return value.AsText();
    case DataValue::Type::Date: return json{{"__type", "Date"}, {"iso", FormatIso(*value.AsDate())}};
    case DataValue::Type::Geo: {
      GeoPoint p = *value.AsGeo();
      return json{{"__type", "GeoPoint"}, {"latitude", p.latitude}, {"longitude", p.longitude}};
    }
    default: return nullptr;
  }
}

std::optional<DataValue> DecodeValue(const json& value) {
  if (value.is_null()) return DataValue();
  // Integers are tested first because is_number is true for them as well; in the other order a
  // count of 3 would come back as a Double.
  if (value.is_number_integer()) return DataValue(value.get<int64_t>());
  if (value.is_number()) return DataValue(value.get<double>());
  if (value.is_string()) return DataValue(value.get<std::string>());
  // There is no boolean kind, so true is held as 1 and false as 0, and encoding the value again
  // gives a number.
  if (value.is_boolean()) return DataValue(value.get<bool>() ? 1 : 0);
  if (!value.is_object()) return std::nullopt;
  auto type = value.find("__type");
  if (type == value.end() || !type->is_string()) return std::nullopt;
  if (*type == "Date") {
    if (auto date = DateField(value, "iso")) return DataValue(*date);
    return std::nullopt;
  }
  if (*type == "GeoPoint") {
    auto lat = value.find("latitude");
    auto lng = value.find("longitude");
    if (lat == value.end() || lng == value.end() || !lat->is_number() || !lng->is_number()) {
      return std::nullopt;
    }
    return DataValue(GeoPoint{lat->get<double>(), lng->get<double>()});
  }
  return std::nullopt;
}

json EncodeObject(const DataObject& object) {
  json out = json::object();
  out["__type"] = "Object";
  out["className"] = object.className();
  if (!object.IsNew()) out["objectId"] = object.objectId();
  if (object.createdAt()) out["createdAt"] = FormatIso(*object.createdAt());
  if (object.updatedAt()) out["updatedAt"] = FormatIso(*object.updatedAt());
  for (const auto& [field, value] : object.fields()) {
    if (!value.IsMissing()) out[field] = EncodeValue(value);
  }
  return out;
}

std::optional<DataObject> DecodeObject(std::string_view className, const json& in) {
  if (!in.is_object()) return std::nullopt;
  auto id = in.find("objectId");
  if (id == in.end() || !id->is_string()) return std::nullopt;
  DataObject object{std::string(className)};
  object.SetIdentity(id->get<std::string>(), DateField(in, "createdAt"), DateField(in, "updatedAt"));
  for (const auto& [key, value] : in.items()) {
    if (IsMetaField(key)) continue;
    // One unreadable field is skipped without failing the object. SetStored, unlike Set, records
    // no change, so a freshly decoded object has nothing to save.
    if (auto decoded = DecodeValue(value); decoded && !decoded->IsMissing()) {
      object.SetStored(key, std::move(*decoded));
    }
  }
  return object;
}

std::optional<DataObject> DecodeObject(const json& in) {
  if (!in.is_object()) return std::nullopt;
  auto className = in.find("className");
  if (className == in.end() || !className->is_string()) return std::nullopt;
  return DecodeObject(className->get<std::string>(), in);
}

json EncodeChanges(const DataObject::Changes& changes) {
  json body = json::object();
  for (const auto& [field, change] : changes) {
    if (change.kind == DataObject::Change::Kind::Increment) {
      // The amount is sent, not the resulting total, so the server can add it to whatever it holds
      // by then.
      body[field] = json{{"__op", "Increment"}, {"amount", EncodeValue(change.value)}};
    } else if (change.value.IsMissing()) {
      // Setting a field to a missing value is how a caller removes it, and the server needs an
      // explicit operation for that.
      body[field] = json{{"__op", "Delete"}};
    } else {
      body[field] = EncodeValue(change.value);
    }
  }
  return body;
}

// Conditions on one field are merged into one entry: greater than 5 and less than 9 on "a" give
// {"a": {"$gt": 5, "$lt": 9}}. A lone equality stays a bare value, as in {"a": 5}, and is
// rewritten when an operator joins it.
json EncodeWhere(const DataQuery& query) {
  json where = json::object();
  for (const DataCondition& c : query.conditions()) {
    // Indexing creates a null entry on a field's first condition, so null below means that nothing
    // has been written for this field yet.
    json& entry = where[c.field];
    if (c.op == DataOp::Equal) {
      // Several conditions on one field share one entry; an equality joins as "$eq".
      if (entry.is_null()) {
        entry = EncodeValue(c.values.front());
      } else {
        entry["$eq"] = EncodeValue(c.values.front());
      }
      continue;
    }
    // A bare 5 from an earlier equality becomes {"$eq": 5}, which leaves room for the next
    // operator beside it.
    if (!entry.is_null() && !entry.is_object()) entry = json{{"$eq", entry}};
    // An encoded date or point is an object too, told apart by its "__type". Without this wrapping
    // the operator would land inside the value.
    if (entry.is_object() && entry.contains("__type")) entry = json{{"$eq", entry}};
    if (c.op == DataOp::In || c.op == DataOp::NotIn) {
      json list = json::array();
      for (const DataValue& v : c.values) list.push_back(EncodeValue(v));
      entry[OperatorName(c.op)] = std::move(list);
    } else {
      entry[OperatorName(c.op)] = EncodeValue(c.values.front());
    }
  }
  if (const auto& near = query.near()) {
    json& entry = where[near->first];
    if (!entry.is_object()) entry = json::object();
    entry["$nearSphere"] = EncodeValue(DataValue(near->second));
    entry["$maxDistance"] = kAnyDistanceRadians;
  }
  return where;
}

std::string EncodeOrder(const DataQuery& query) {
  std::string order;
  for (const DataSortKey& key : query.sortKeys()) {
    if (!order.empty()) order += ',';
    if (key.descending) order += '-';
    order += key.field;
  }
  return order;
}

}  // namespace engine::DataCodec
