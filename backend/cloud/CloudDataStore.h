#pragma once
#include <filesystem>
#include <memory>

#include "engine/datastore/DataStoreSettings.h"

namespace engine {
class DataStore;
class LocalDataStore;
}  // namespace engine

// The data store the online mode talks to, as the settings ask: the shared server, or (the
// default) the embedded store in the data folder, which then holds the online mode's classes
// and runs the server's functions in-process.
std::unique_ptr<engine::DataStore> MakeCloudDataStore(const engine::DataStoreSettings& settings,
                                                      const std::filesystem::path& dataFolder);
// The classes and functions of the shared server, in an in-process store (the embedded one,
// the test double).
void PrepareLocalCloud(engine::LocalDataStore& store);
