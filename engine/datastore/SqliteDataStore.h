#pragma once
#include <filesystem>

#include "engine/datastore/LocalDataStore.h"
#include "engine/datastore/SqliteBackend.h"

namespace engine {

// The embedded store, the game's default: the in-process store on one SQLite file in the
// data folder, so that the game runs with no server.
class SqliteDataStore : public LocalDataStore {
 public:
  explicit SqliteDataStore(const std::filesystem::path& file,
                           int busyTimeoutMs = SqliteBackend::kDefaultBusyTimeoutMs);
  SqliteBackend& sqlite() { return *sqlite_; }
  std::string NotKeptReason() const override;

 private:
  explicit SqliteDataStore(std::unique_ptr<SqliteBackend> backend);
  SqliteBackend* sqlite_;
};

}  // namespace engine
