/*
 * Polls the store it was given, or else whichever one is current, if any.
 */
#include "engine/datastore/DataStoreSystem.h"

#include "engine/datastore/DataStore.h"

namespace engine {

void DataStoreSystem::SampleInput() {
  DataStore* store = store_ != nullptr ? store_ : DataStore::Current();
  if (store != nullptr) store->Poll();
}

}  // namespace engine
