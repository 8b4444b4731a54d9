/*
 * Tells empty files from stores and creates new databases under a side name before linking them
 * into place.
 */
#include "engine/sqlite/SqliteFile.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

bool SqliteFile::IsEmpty(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file or a failed query answers false.
  return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error;
}

void SqliteFile::CreateWhole(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error) || error) return;
  std::filesystem::path fresh = file;
  fresh += ".new";
  std::filesystem::remove(fresh, error);
  sqlite3* db = nullptr;
  bool made = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Closed before linking, even when the open failed, since SQLite may still return a handle.
  sqlite3_close(db);
  // Linking fails if the name exists.
  if (made) std::filesystem::create_hard_link(fresh, file, error);
  std::filesystem::remove(fresh, error);
}

}  // namespace engine
