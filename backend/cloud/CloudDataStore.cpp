/*
 * Builds the data store from the settings and, when it is the in-process kind, adds the schema and
 * then the server functions to it.
 */
#include "backend/cloud/CloudDataStore.h"

#include "backend/cloud/CloudFunctions.h"
#include "backend/cloud/CloudSchema.h"
#include "engine/datastore/DataStore.h"
#include "engine/datastore/LocalDataStore.h"

std::unique_ptr<engine::DataStore> MakeCloudDataStore(const engine::DataStoreSettings& settings,
                                                      const std::filesystem::path& dataFolder) {
  std::unique_ptr<engine::DataStore> store = settings.MakeStore(dataFolder);
  // A null cast means another kind of store, which is returned as built.
  if (auto* local = dynamic_cast<engine::LocalDataStore*>(store.get())) PrepareLocalCloud(*local);
  return store;
}

void PrepareLocalCloud(engine::LocalDataStore& store) {
  AddCloudSchema(store);
  AddCloudFunctions(store);
}
