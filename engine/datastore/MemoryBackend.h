#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/datastore/LocalBackend.h"

namespace engine {

// Objects in memory, for the test double: ids are numbered in creation order ("m000000001")
// so that equal sort values and equal distances always come in the same order.
class MemoryBackend : public LocalBackend {
 public:
  std::vector<DataObject> Find(const DataQuery& query) override;
  int64_t Count(const DataQuery& query) override;
  std::optional<DataObject> Get(std::string_view className, std::string_view objectId) override;
  std::optional<DataError> Save(DataObject& object, DateTime now) override;
  bool Delete(std::string_view className, std::string_view objectId) override;
  void DeleteAll(std::string_view className) override;
  void AddUniqueIndex(std::string_view className, const UniqueIndex& index) override;
  std::optional<DataValue::Type> FieldType(std::string_view className, std::string_view field) override;
  bool Begin() override {
    snapshot_ = classes_;
    return true;
  }
  bool Commit() override {
    snapshot_.reset();
    return true;
  }
  void Rollback() override;

 private:
  using Objects = std::map<std::string, DataObject, std::less<>>;
  bool Collides(const DataObject& candidate) const;
  void RecordTypes(const DataObject& object);

  std::map<std::string, Objects, std::less<>> classes_;
  std::optional<std::map<std::string, Objects, std::less<>>> snapshot_;
  std::map<std::string, std::vector<UniqueIndex>, std::less<>> unique_;
  std::map<std::string, DataValue::Type, std::less<>> types_;
  int64_t nextId_ = 1;
};

}  // namespace engine
