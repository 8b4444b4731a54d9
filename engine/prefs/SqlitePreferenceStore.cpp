/*
 * Keeps preferences in a PreferenceTable and copies its changes to one SQLite table. The
 * constructor opens, checks and reads the file; after that getters and setters touch memory alone,
 * and Save replays the changed keys in one transaction. What TryOpen answers decides the start:
 * Damaged has the file renamed and a fresh one tried once, ReadOnly keeps the values read, and
 * other failures begin empty. A null db_ after construction marks a store that lives in memory
 * only, which Save tests first.
 */
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/sqlite/SqliteFile.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/datetime/DeviceClock.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "PreferenceStore";

// Stored in the type column.
enum StoredType : int { kInt = 0, kReal = 1, kText = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " int_value INTEGER,"
    " real_value REAL,"
    " text_value TEXT"
    ") WITHOUT ROWID";
constexpr const char* kSelectAll =
    "SELECT key, type, int_value, real_value, text_value FROM prefs";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, type, int_value, real_value, text_value)"
    " VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its size, because fetching may convert the column to UTF-8 and the
  // byte count must be that of the result.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  int size = sqlite3_column_bytes(statement, column);
  return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the text must stay alive until the
// statement has been stepped.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A zero-length text must still bind as text, not as NULL.
  sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
}

// One stored row as a value; empty for a row this build cannot read.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row) {
  switch (sqlite3_column_int(row, 1)) {
    case kInt: {
      sqlite3_int64 value = sqlite3_column_int64(row, 2);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return PreferenceValue(static_cast<int>(value));
    }
    case kReal: {
      // The exact bits are kept beside the readable value: a REAL column loses the sign of
      // zero and cannot hold a NaN.
      if (sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
        return PreferenceValue(
            std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(row, 2))));
      }
      // Reached when the row has no stored bits. A finite double beyond float's range, such as
      // 1e39, is refused; an infinity passes and stays one.
      double value = sqlite3_column_double(row, 3);
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
      return PreferenceValue(static_cast<float>(value));
    }
    case kText:
      return PreferenceValue(ColumnText(row, 4));
    default:
      return std::nullopt;
  }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  SqliteFile::CreateWhole(file_);
  // SQLite takes a zero-length file for a new database, so this is tested before opening;
  // otherwise the empty file would be accepted and not set aside.
  bool empty = SqliteFile::IsEmpty(file_);
  OpenResult result = empty ? OpenResult::Damaged : TryOpen();
  if (result == OpenResult::Damaged) {
    // Built before MoveAside, which closes the connection that holds the message.
    std::string reason = empty ? "an empty file" : db_ != nullptr ? sqlite3_errmsg(db_) : "unreadable";
    MoveAside(reason);
    // The retry needs the old name to be free. If the move failed, the result stays Damaged and
    // the store falls through to memory only.
    if (movedAsideTo_) result = TryOpen();
  }
  if (result == OpenResult::ReadOnly) {
    Close();
    notKept_ = "the preference file is read-only: " + file_.string();
    Log::Write(kLogTag, notKept_ + "; keeping changes in memory only");
  } else if (result != OpenResult::Ok) {
    Close();
    // ReadAll may have filled the table before a later step failed.
    table_.Load({});
    notKept_ = "the preference file cannot be used: " + file_.string();
    Log::Write(kLogTag, "preference file unavailable, keeping preferences in memory only: " +
                            file_.string());
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

// Statements go first, because sqlite3_close refuses a connection that still has some. Finalizing
// null does nothing and the pointers are reset, so a repeated call has no effect.
void SqlitePreferenceStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  upsert_ = nullptr;
  delete_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePreferenceStore::LogSqliteError(const std::string& what) {
  Log::Write(kLogTag, what + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "no database"));
}

bool SqlitePreferenceStore::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs from reading to writing: check, layout and read-only test come before settings, table,
// values and statements. On failure the connection stays open so that the constructor can still
// read its message.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
  Close();
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) {
    LogSqliteError("cannot open " + file_.string());
    return OpenResult::Unavailable;
  }
  // Set before the first statement, so that the checks wait for a lock as well.
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  auto failure = [this](const std::string& what) {
    LogSqliteError(what);
    // Drops the extended part of the code: 267 & 0xFF is 11, SQLITE_CORRUPT. Damage leads to the
    // file being renamed; a lock or an I/O error leaves it in place.
    int code = sqlite3_errcode(db_) & 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Damaged
                                                           : OpenResult::Unavailable;
  };
  // Check before changing anything, so that a file moved aside is kept exactly as found.
  // The first statement reads the header, so a file that is no database fails here.
  std::string check;
  auto firstColumn = [](void* out, int, char** values, char**) {
    auto* text = static_cast<std::string*>(out);
    if (text->empty() && values[0] != nullptr) *text = values[0];
    return 0;
  };
  if (sqlite3_exec(db_, "PRAGMA quick_check", firstColumn, &check, nullptr) != SQLITE_OK) {
    return failure("cannot check " + file_.string());
  }
  // Damage is reported as rows of a successful query, so the result code alone does not show it.
  if (check != "ok") {
    Log::Write(kLogTag, "integrity check failed: " + check);
    return OpenResult::Damaged;
  }
  if (!HasExpectedLayout()) return OpenResult::Damaged;
  // Known only once the header has been read: a read-only file, or a header that says so.
  if (sqlite3_db_readonly(db_, "main") == 1) return ReadOnlyValues();
  // A commit in the write-ahead log without its own fsync: a killed process loses nothing that
  // was committed (the operating system holds it), only a power cut can lose the last saves.
  if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL")) {
    return failure("cannot set up " + file_.string());
  }
  // Comes after the layout check, since IF NOT EXISTS accepts a table of the same name whatever
  // its columns.
  if (!Execute(kCreateTable)) return failure("cannot create the table");
  OpenResult read = ReadAll();
  if (read != OpenResult::Ok) return read;
  if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kDelete, -1, &delete_, nullptr) != SQLITE_OK) {
    return failure("cannot prepare statements");
  }
  return OpenResult::Ok;
}

bool SqlitePreferenceStore::HasTable() {
  sqlite3_stmt* probe = nullptr;
  sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &probe,
                     nullptr);
  bool exists = probe != nullptr && sqlite3_step(probe) == SQLITE_ROW;
  sqlite3_finalize(probe);
  return exists;
}

// A missing table passes, as a writable file gets one later. Otherwise preparing the full SELECT
// resolves its column names without reading a row, so a missing column fails here while extra ones
// pass.
bool SqlitePreferenceStore::HasExpectedLayout() {
  if (!HasTable()) return true;
  sqlite3_stmt* select = nullptr;
  bool readable = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) == SQLITE_OK;
  sqlite3_finalize(select);
  // A table of that name with other columns: not a file this store wrote.
  if (!readable) LogSqliteError("unexpected table layout");
  return readable;
}

// What a file that cannot be written holds, without changing anything in it.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::ReadOnlyValues() {
  if (!HasTable()) {
    table_.Load({});
    return OpenResult::ReadOnly;
  }
  OpenResult read = ReadAll();
  return read == OpenResult::Ok ? OpenResult::ReadOnly : read;
}

// Collects the rows in a local map and hands them to the table only after the last row, so a read
// that breaks off leaves the table as it was.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::ReadAll() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) {
    LogSqliteError("cannot read " + file_.string());
    return OpenResult::Unavailable;
  }
  PreferenceTable::Map values;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key = ColumnText(select, 0);
    if (auto value = ReadValue(select)) {
      values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Log::Write(kLogTag, "skipped an unreadable stored value: " + key);
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    LogSqliteError("cannot read " + file_.string());
    int code = sqlite3_errcode(db_) & 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? OpenResult::Damaged
                                                           : OpenResult::Unavailable;
  }
  table_.Load(std::move(values));
  return OpenResult::Ok;
}

// Renames the file and its side files. movedAsideTo_ is set only when the main file has moved, and
// the constructor takes that as leave to create a new one.
void SqlitePreferenceStore::MoveAside(const std::string& reason) {
  Close();
  std::string stamp = DeviceClock::Current().UtcNow().Format("yyyyMMdd-HHmmss");
  std::filesystem::path target = WithSuffix(file_, ".damaged-" + stamp);
  std::error_code error;
  // The stamp counts whole seconds, so a second file in the same second gets "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(target, error); ++n) {
    target = WithSuffix(file_, ".damaged-" + stamp + "-" + std::to_string(n));
  }
  std::filesystem::rename(file_, target, error);
  if (error) {
    // Never write over a file that could not be kept.
    Log::Write(kLogTag, "damaged preference file could not be moved aside: " + file_.string() +
                            " (" + error.message() + ")");
    return;
  }
  // The write-ahead log can hold commits that are not in the main file yet, and SQLite finds it by
  // name, so it has to follow the rename. Left behind, it would sit beside the new database.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = WithSuffix(file_, suffix);
    if (std::filesystem::exists(side, error)) {
      std::filesystem::rename(side, WithSuffix(target, suffix), error);
    }
  }
  movedAsideTo_ = target;
  Log::Write(kLogTag, "damaged preference file moved aside, starting empty: " + file_.string() +
                          " -> " + target.string() + " (" + reason + ")");
}

bool SqlitePreferenceStore::WriteKey(const std::string& key, const PreferenceValue* value) {
  sqlite3_stmt* statement = value != nullptr ? upsert_ : delete_;
  // SQLite rejects binding to a statement that has run and not been reset. Clearing sets unused
  // parameters to NULL, so an int row carries no text from the key written before it.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  BindText(statement, 1, key);
  if (value != nullptr) {
    if (const int* i = std::get_if<int>(value)) {
      sqlite3_bind_int(statement, 2, kInt);
      sqlite3_bind_int64(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(value)) {
      sqlite3_bind_int(statement, 2, kReal);
      // The bits are bound as 64-bit because they can exceed a signed 32-bit number: -0.0f is
      // 0x80000000, or 2147483648. ReadValue narrows them back.
      sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*f));
      sqlite3_bind_double(statement, 4, static_cast<double>(*f));
    } else {
      sqlite3_bind_int(statement, 2, kText);
      BindText(statement, 5, std::get<std::string>(*value));
    }
  }
  bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  return done;
}

// The wipe must precede the keys, or it would remove rows just written. With three stored rows,
// DeleteAll and then one SetInt count 3 + 1 = 4 writes.
bool SqlitePreferenceStore::WriteChanges() {
  int writes = 0;
  if (table_.WasCleared()) {
    if (!Execute("DELETE FROM prefs")) return false;
    writes += sqlite3_changes(db_);
  }
  for (const std::string& key : table_.ChangedKeys()) {
    const PreferenceValue* value = table_.Find(key);
    // A key deleted after a DeleteAll is already gone.
    if (value == nullptr && table_.WasCleared()) continue;
    if (!WriteKey(key, value)) return false;
    writes += sqlite3_changes(db_);
  }
  lastSaveWrites_ = writes;
  return true;
}

bool SqlitePreferenceStore::Save() {
  if (db_ == nullptr) {
    Log::Write(kLogTag, "not saved: " + notKept_);
    return false;
  }
  if (!table_.HasChanges()) {
    lastSaveWrites_ = 0;
    return true;
  }
  // Takes the write lock at once, so waiting for another process happens here and not between two
  // rows.
  if (!Execute("BEGIN IMMEDIATE")) {
    LogSqliteError("not saved");
    return false;
  }
  if (!WriteChanges() || !Execute("COMMIT")) {
    // Logged before the rollback, whose own result would replace the error message. The table
    // keeps its record of changes, so the next Save tries them all again.
    LogSqliteError("not saved");
    Execute("ROLLBACK");
    return false;
  }
  // Only after COMMIT; earlier, a failed commit would lose track of the changes.
  table_.MarkSaved();
  return true;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return table_.Get<int>(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return table_.Get<float>(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  return table_.Get<std::string>(key, std::string(defaultValue));
}

// True for a value of whatever type, so GetInt can still answer its default for a key that exists.
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  return table_.Find(key) != nullptr;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { table_.Set(key, value); }

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  table_.Set(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  table_.Set(key, std::string(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) { table_.Erase(key); }

void SqlitePreferenceStore::DeleteAll() { table_.Clear(); }

}  // namespace engine
