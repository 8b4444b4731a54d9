#include "engine/datastore/SqliteDataStore.h"

namespace engine {

SqliteDataStore::SqliteDataStore(const std::filesystem::path& file)
    : SqliteDataStore(std::make_unique<SqliteBackend>(file)) {}

SqliteDataStore::SqliteDataStore(std::unique_ptr<SqliteBackend> backend)
    : LocalDataStore(std::move(backend)), sqlite_(static_cast<SqliteBackend*>(&this->backend())) {}

}  // namespace engine
