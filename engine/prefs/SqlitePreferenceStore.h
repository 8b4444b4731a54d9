#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PreferenceTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store on disk: one SQLite database file (write-ahead log, synchronous=NORMAL:
// a Save that returned true survives the process being killed; a power cut or a system crash
// may take back the saves since the last checkpoint, never leaving a half-written one),
// table prefs(key, type, int_value, real_value, text_value); a real also keeps its exact bits
// in int_value.
// Everything is read into memory at open; each Save is one transaction that writes only the
// keys changed since the last Save. A file that is not a database, or a damaged one, is
// renamed aside ("<file>.damaged-<UTC time>") with a log line and the store starts empty.
// A file that may be read but not written (read-only file or header) is read, then closed:
// the store keeps working in memory from what it held. When the file cannot be opened at all
// (no such folder can be made, the file is locked) it starts empty in memory. In both cases
// NotKeptReason says why and Save answers false. A write lock held by another process is
// waited for up to the busy timeout before a Save fails. Closing does not save.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  static constexpr int kDefaultBusyTimeoutMs = 2000;

  explicit SqlitePreferenceStore(std::filesystem::path file, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;
  std::string NotKeptReason() const override { return notKept_; }

  const std::filesystem::path& File() const { return file_; }
  // False when the store lives in memory only (see NotKeptReason).
  bool IsPersistent() const { return db_ != nullptr; }
  // Where a damaged file found at open was moved, if one was.
  const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }
  // Rows inserted, replaced or deleted by the last successful Save.
  int LastSaveWrites() const { return lastSaveWrites_; }

 private:
  enum class OpenResult { Ok, ReadOnly, Damaged, Unavailable };

  OpenResult TryOpen();
  bool HasTable();
  bool HasExpectedLayout();
  OpenResult ReadOnlyValues();
  OpenResult ReadAll();
  void Close();
  void MoveAside(const std::string& reason);
  bool Execute(const char* sql);
  bool WriteChanges();
  bool WriteKey(const std::string& key, const PreferenceValue* value);
  void LogSqliteError(const std::string& what);

  std::filesystem::path file_;
  int busyTimeoutMs_;
  std::string notKept_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  PreferenceTable table_;
  std::optional<std::filesystem::path> movedAsideTo_;
  int lastSaveWrites_ = 0;
};

}  // namespace engine
