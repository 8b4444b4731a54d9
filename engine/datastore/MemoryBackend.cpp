/*
 * Keeps objects in maps by class and then by id, and answers queries by walking a class's whole
 * map and testing each object. Save is where the parts meet: it builds the row in a copy, checks
 * it against the unique indexes, notes the field types and only then writes to the map and to the
 * caller's object. Begin copies the classes into a snapshot that Rollback moves back and Commit
 * drops. No lock guards the maps.
 */
#include "engine/datastore/MemoryBackend.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

std::string TypeKey(std::string_view className, std::string_view field) {
  return std::string(className) + "." + std::string(field);
}

// True when two objects clash in an index: both pass its where condition, if it has one, and agree
// in every indexed field. With two indexed fields, (1, 2) and (1, 3) can therefore stand side by
// side.
bool SameIndexedValues(const UniqueIndex& index, const DataObject& a, const DataObject& b) {
  if (!index.whereField.empty()) {
    DataValue where(index.whereValue);
    if (!(a.Get(index.whereField) == where) || !(b.Get(index.whereField) == where)) return false;
  }
  return std::all_of(index.fields.begin(), index.fields.end(), [&](const std::string& f) {
    // A missing value collides with nothing, as in the server's indexes.
    return !a.Get(f).IsMissing() && a.Get(f) == b.Get(f);
  });
}

}  // namespace

std::vector<DataObject> MemoryBackend::Find(const DataQuery& query) {
  std::vector<DataObject> found;
  auto it = classes_.find(query.className());
  if (it == classes_.end()) return found;
  for (const auto& [id, object] : it->second) {
    if (query.Matches(object)) found.push_back(object);
  }
  // The cut comes after the sort, so the limit keeps the first objects in query order and not the
  // lowest ids.
  std::sort(found.begin(), found.end(),
            [&](const DataObject& a, const DataObject& b) { return query.CompareOrder(a, b) < 0; });
  if (found.size() > static_cast<size_t>(query.limit())) found.erase(found.begin() + query.limit(), found.end());
  return found;
}

int64_t MemoryBackend::Count(const DataQuery& query) {
  auto it = classes_.find(query.className());
  if (it == classes_.end()) return 0;
  return std::count_if(it->second.begin(), it->second.end(),
                       [&](const auto& entry) { return query.Matches(entry.second); });
}

std::optional<DataObject> MemoryBackend::Get(std::string_view className, std::string_view objectId) {
  auto it = classes_.find(className);
  if (it == classes_.end()) return std::nullopt;
  auto object = it->second.find(objectId);
  if (object == it->second.end()) return std::nullopt;
  return object->second;
}

bool MemoryBackend::Collides(const DataObject& candidate) const {
  auto indexes = unique_.find(candidate.className());
  auto objects = classes_.find(candidate.className());
  if (indexes == unique_.end() || objects == classes_.end()) return false;
  for (const UniqueIndex& index : indexes->second) {
    for (const auto& [id, other] : objects->second) {
      // An object being updated is still in the map under its own id and must not clash with
      // itself.
      if (id != candidate.objectId() && SameIndexedValues(index, candidate, other)) return true;
    }
  }
  return false;
}

void MemoryBackend::RecordTypes(const DataObject& object) {
  for (const auto& [field, value] : object.fields()) {
    // try_emplace leaves an entry that is already there, so the first type seen for a field
    // stands.
    if (!value.IsMissing()) types_.try_emplace(TypeKey(object.className(), field), value.type());
  }
}

std::optional<DataError> MemoryBackend::Save(DataObject& object, DateTime now) {
  DataObject stored = object;
  stored.ClearChanges();
  if (object.IsNew()) {
    char id[16];
    std::snprintf(id, sizeof id, "m%09lld", static_cast<long long>(nextId_));
    stored.SetIdentity(id, now, now);
  } else {
    stored.SetIdentity(object.objectId(), object.createdAt(), now);
  }
  if (Collides(stored)) {
    return DataError{DataErrorCode::kDuplicateValue, "A duplicate value for a field with unique values was provided"};
  }
  // Counted only once the duplicate check has passed, so a refused save uses up no number.
  if (object.IsNew()) ++nextId_;
  // Names are gathered first because removing a field while walking the fields would upset the
  // loop.
  std::vector<std::string> unset;
  for (const auto& [field, value] : stored.fields()) {
    if (value.IsMissing()) unset.push_back(field);
  }
  for (const std::string& field : unset) stored.RemoveStored(field);
  RecordTypes(stored);
  classes_[stored.className()].insert_or_assign(stored.objectId(), stored);
  object = std::move(stored);
  return std::nullopt;
}

bool MemoryBackend::Delete(std::string_view className, std::string_view objectId) {
  auto it = classes_.find(className);
  if (it == classes_.end()) return false;
  auto object = it->second.find(objectId);
  if (object == it->second.end()) return false;
  it->second.erase(object);
  return true;
}

void MemoryBackend::DeleteAll(std::string_view className) {
  auto it = classes_.find(className);
  if (it != classes_.end()) it->second.clear();
}

void MemoryBackend::Rollback() {
  // Without a Begin there is no snapshot, and the objects stay as they are.
  if (snapshot_) classes_ = std::move(*snapshot_);
  snapshot_.reset();
}

void MemoryBackend::AddUniqueIndex(std::string_view className, const UniqueIndex& index) {
  unique_[std::string(className)].push_back(index);
}

std::optional<DataValue::Type> MemoryBackend::FieldType(std::string_view className, std::string_view field) {
  auto it = types_.find(TypeKey(className, field));
  if (it == types_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
