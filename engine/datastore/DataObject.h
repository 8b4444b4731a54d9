#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/datastore/DataValue.h"
#include "engine/datetime/DateTime.h"

namespace engine {

// One object of a named class as the client holds it: the fields last read or set, and the
// changes a save will send. A set replaces a field; an increment is sent as an atomic
// increment, so raises by several clients all count, and it shows in the local copy at once.
// An increment after a set of the same field folds into the set. Increments work on a new,
// unsaved object too (a missing field counts as 0).
class DataObject {
 public:
  struct Change {
    enum class Kind { Set, Increment };
    Kind kind = Kind::Set;
    DataValue value;  // the new value, or the amount of an increment
  };
  using Fields = std::map<std::string, DataValue, std::less<>>;
  using Changes = std::map<std::string, Change, std::less<>>;

  explicit DataObject(std::string className) : className_(std::move(className)) {}

  const std::string& className() const { return className_; }
  const std::string& objectId() const { return objectId_; }
  bool IsNew() const { return objectId_.empty(); }
  // Given by the store when the object was saved; empty before.
  const std::optional<DateTime>& createdAt() const { return createdAt_; }
  const std::optional<DateTime>& updatedAt() const { return updatedAt_; }

  bool Has(std::string_view field) const;
  // The field, or a missing value.
  const DataValue& Get(std::string_view field) const;
  const Fields& fields() const { return fields_; }

  void Set(std::string_view field, DataValue value);
  // False (nothing changed) when the field holds something other than a number or the amount
  // is not a number.
  bool Increment(std::string_view field, DataValue amount);

  const Changes& changes() const { return changes_; }
  bool HasChanges() const { return !changes_.empty(); }
  void ClearChanges() { changes_.clear(); }
  // Puts back the changes of a failed save, except fields changed again since.
  void RestoreChanges(const Changes& sent);

  // For stores and codecs: what the store holds, without marking a change.
  void SetStored(std::string_view field, DataValue value);
  void RemoveStored(std::string_view field);
  void SetIdentity(std::string objectId, std::optional<DateTime> createdAt,
                   std::optional<DateTime> updatedAt);

 private:
  std::string className_;
  std::string objectId_;
  std::optional<DateTime> createdAt_;
  std::optional<DateTime> updatedAt_;
  Fields fields_;
  Changes changes_;
};

// The sum of two numbers, an integer when both are.
DataValue AddNumbers(const DataValue& a, const DataValue& b);

}  // namespace engine
