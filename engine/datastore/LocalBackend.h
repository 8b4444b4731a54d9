#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataQuery.h"
#include "engine/datastore/DataStore.h"

namespace engine {

// A unique index: no two objects of the class, among those whose `whereField` equals
// `whereValue` (when given), share the values of `fields`.
struct UniqueIndex {
  std::vector<std::string> fields;
  std::string whereField;
  int64_t whereValue = 0;
};

// Where the in-process stores keep their objects: answers at once, applies no access rule.
// The rules, the sessions and the answering in a later frame are LocalDataStore's.
class LocalBackend {
 public:
  virtual ~LocalBackend() = default;

  virtual std::vector<DataObject> Find(const DataQuery& query) = 0;
  virtual int64_t Count(const DataQuery& query) = 0;
  virtual std::optional<DataObject> Get(std::string_view className, std::string_view objectId) = 0;
  // Applies the object's changes (inserts a new object with a fresh id), stamps the times
  // with `now`, and leaves the object as stored, its changes cleared. Types are checked by
  // the caller; the unique indexes here.
  virtual std::optional<DataError> Save(DataObject& object, DateTime now) = 0;
  virtual bool Delete(std::string_view className, std::string_view objectId) = 0;
  virtual void DeleteAll(std::string_view className) = 0;
  virtual void AddUniqueIndex(std::string_view className, const UniqueIndex& index) = 0;
  // A hint that finds sort by this field, for stores that can keep it in order.
  virtual void AddSortIndex(std::string_view /*className*/, std::string_view /*field*/) {}
  // One server function runs as one transaction: all of its writes or none. Begin and Commit
  // answer false when the transaction could not be opened or kept (a lock held elsewhere, a
  // full disk); after a failed Commit nothing of it is kept.
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;
  // The kind a field first took (Int and Double both read as Double); empty when unknown.
  virtual std::optional<DataValue::Type> FieldType(std::string_view className,
                                                   std::string_view field) = 0;
};

}  // namespace engine
