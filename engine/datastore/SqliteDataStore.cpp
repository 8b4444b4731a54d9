/*
 * Runs the in-process store on one SQLite backend and reports when that backend is not persistent.
 */
#include "engine/datastore/SqliteDataStore.h"

namespace engine {

SqliteDataStore::SqliteDataStore(const std::filesystem::path& file, int busyTimeoutMs)
    : SqliteDataStore(std::make_unique<SqliteBackend>(file, busyTimeoutMs)) {}

// `this->` is needed because the parameter hides backend() and has already been moved from.
SqliteDataStore::SqliteDataStore(std::unique_ptr<SqliteBackend> backend)
    : LocalDataStore(std::move(backend)), sqlite_(static_cast<SqliteBackend*>(&this->backend())) {}

std::string SqliteDataStore::NotKeptReason() const {
  if (sqlite_->IsPersistent()) return {};
  return "the data store file cannot be used: " + sqlite_->File().string();
}

}  // namespace engine
