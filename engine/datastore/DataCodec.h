#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataQuery.h"
#include "engine/datastore/DataValue.h"

namespace engine {

// The shared server's JSON forms of values, objects, changes and query conditions. The local
// stores' server functions answer in the same forms, so a caller reads every store alike.
namespace DataCodec {

nlohmann::json EncodeValue(const DataValue& value);
// Empty for JSON that is no value of ours (arrays, other typed objects); null is missing.
std::optional<DataValue> DecodeValue(const nlohmann::json& json);

// "2017-06-06T00:00:00.000Z"
std::string FormatIso(DateTime utc);
std::optional<DateTime> ParseIso(std::string_view text);

// Every field with the identity; "__type": "Object" and "className" mark it as an object.
nlohmann::json EncodeObject(const DataObject& object);
// From a server's object JSON; empty when it is not an object with a text "objectId".
// Fields whose values are of no kind of ours (pointers, arrays, the access list) are left out.
std::optional<DataObject> DecodeObject(std::string_view className, const nlohmann::json& json);
// An encoded object of a function's answer, with the class it names.
std::optional<DataObject> DecodeObject(const nlohmann::json& json);

// A save's body: sets as values, increments as {"__op": "Increment", "amount": n}.
nlohmann::json EncodeChanges(const DataObject::Changes& changes);
nlohmann::json EncodeWhere(const DataQuery& query);
// "-a,b": the order parameter of a find.
std::string EncodeOrder(const DataQuery& query);

}  // namespace DataCodec

}  // namespace engine
