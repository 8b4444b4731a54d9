/*
 * Keeps two maps in step: the fields as the caller sees them and the changes a save has still to
 * send. Set and Increment write to both, while SetStored and RemoveStored touch only the fields,
 * so data coming from a store is not sent back as a change.
 */
#include "engine/datastore/DataObject.h"

namespace engine {

DataValue AddNumbers(const DataValue& a, const DataValue& b) {
  if (a.type() == DataValue::Type::Double || b.type() == DataValue::Type::Double) {
    return DataValue(a.AsDouble() + b.AsDouble());
  }
  return DataValue(a.AsInt() + b.AsInt());
}

bool DataObject::Has(std::string_view field) const {
  auto it = fields_.find(field);
  return it != fields_.end() && !it->second.IsMissing();
}

const DataValue& DataObject::Get(std::string_view field) const {
  // Gives absent fields something to refer to, so the returned reference is valid in either case.
  static const DataValue kMissing;
  auto it = fields_.find(field);
  return it != fields_.end() ? it->second : kMissing;
}

void DataObject::Set(std::string_view field, DataValue value) {
  SetStored(field, value);
  changes_.insert_or_assign(std::string(field), Change{Change::Kind::Set, std::move(value)});
}

// Starting from a stored 10, increments of 5 and 3 show 18 and leave one Increment of 8 to send.
// After a Set to 10, an increment of 5 leaves a Set to 15.
bool DataObject::Increment(std::string_view field, DataValue amount) {
  const DataValue& current = Get(field);
  if (!amount.IsNumber() || (!current.IsMissing() && !current.IsNumber())) return false;
  SetStored(field, AddNumbers(current.IsMissing() ? DataValue(0) : current, amount));
  auto it = changes_.find(field);
  if (it == changes_.end()) {
    changes_.emplace(std::string(field), Change{Change::Kind::Increment, amount});
  } else if (it->second.kind == Change::Kind::Set) {
    it->second.value = Get(field);
  } else {
    it->second.value = AddNumbers(it->second.value, amount);
  }
  return true;
}

void DataObject::RestoreChanges(const Changes& sent) {
  // emplace leaves an existing entry alone, so a change made since the save was sent wins over the
  // older one.
  for (const auto& [field, change] : sent) changes_.emplace(field, change);
}

void DataObject::SetStored(std::string_view field, DataValue value) {
  fields_.insert_or_assign(std::string(field), std::move(value));
}

void DataObject::RemoveStored(std::string_view field) {
  auto it = fields_.find(field);
  if (it != fields_.end()) fields_.erase(it);
}

void DataObject::SetIdentity(std::string objectId, std::optional<DateTime> createdAt,
                             std::optional<DateTime> updatedAt) {
  objectId_ = std::move(objectId);
  createdAt_ = createdAt;
  updatedAt_ = updatedAt;
}

}  // namespace engine
