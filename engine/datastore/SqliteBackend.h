#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/datastore/LocalBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Objects in one SQLite file (write-ahead log): a table per class ("c_<class>": id, created,
// updated, then a column per field "f_<field>", and "g_<field>" for a point's longitude), and
// the kind of every field in "_fields" (dates are kept as milliseconds, which only the kind
// tells apart from integers). Names reach SQL only after IsValidDataName, values only bound.
// Every point field has an R*Tree ("r_<class>_<field>", kept by triggers in the same
// transaction as the row, built from the rows when a file without it is opened), which a
// nearness search reads in growing boxes around the point before it falls back to a full scan.
// A file that is not a database or fails its check is renamed aside ("<file>.damaged-<UTC
// time>") with a log line and the store starts empty; a file that cannot be opened at all
// leaves the store in memory (IsPersistent false).
class SqliteBackend : public LocalBackend {
 public:
  static constexpr int kDefaultBusyTimeoutMs = 2000;

  // A write lock held by another process is waited for up to `busyTimeoutMs`.
  explicit SqliteBackend(std::filesystem::path file, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  std::vector<DataObject> Find(const DataQuery& query) override;
  int64_t Count(const DataQuery& query) override;
  std::optional<DataObject> Get(std::string_view className, std::string_view objectId) override;
  std::optional<DataError> Save(DataObject& object, DateTime now) override;
  bool Delete(std::string_view className, std::string_view objectId) override;
  void DeleteAll(std::string_view className) override;
  void AddUniqueIndex(std::string_view className, const UniqueIndex& index) override;
  void AddSortIndex(std::string_view className, std::string_view field) override;
  std::optional<DataValue::Type> FieldType(std::string_view className, std::string_view field) override;
  bool Begin() override;
  bool Commit() override;
  void Rollback() override;

  bool IsPersistent() const { return persistent_; }
  const std::filesystem::path& File() const { return file_; }
  const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }

 private:
  struct ClassInfo {
    std::map<std::string, DataValue::Type, std::less<>> fields;  // field -> kind, when known
    std::set<std::string, std::less<>> columns;                  // fields with a column
    std::set<std::string, std::less<>> geoIndexed;               // point fields with an R*Tree
  };
  class Statement;

  bool Open(const std::filesystem::path& file);
  bool Check();
  void MoveAside();
  void LoadSchema();
  bool Execute(const std::string& sql);
  ClassInfo* InfoOf(std::string_view className);
  bool EnsureClass(std::string_view className);
  bool EnsureColumn(std::string_view className, std::string_view field, std::optional<DataValue::Type> type);
  bool EnsureGeoIndex(std::string_view className, std::string_view field);
  std::optional<std::vector<DataObject>> FindNearInBoxes(const DataQuery& query, const ClassInfo& info);
  std::string BuildWhere(const DataQuery& query, const ClassInfo& info, std::vector<DataValue>& binds) const;
  std::vector<DataObject> Select(const std::string& sql, const std::vector<DataValue>& binds,
                                 std::string_view className, const ClassInfo& info);
  DataError LastError() const;

  std::filesystem::path file_;
  int busyTimeoutMs_;
  sqlite3* db_ = nullptr;
  std::map<std::string, ClassInfo, std::less<>> classes_;
  // Prepared statements by their text, reset, for the next call of the same shape: a sign-up
  // or a search repeats a few shapes, and preparing them was most of its cost.
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  void ForgetStatements();
  std::optional<std::filesystem::path> movedAsideTo_;
  bool persistent_ = false;
};

}  // namespace engine
