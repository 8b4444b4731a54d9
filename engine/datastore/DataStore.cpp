/*
 * Holds the single installed store pointer that Install sets and Current reads; null until then.
 */
#include "engine/datastore/DataStore.h"

namespace engine {
namespace {

DataStore*& Installed() {
  static DataStore* store = nullptr;
  return store;
}

}  // namespace

DataStore* DataStore::Current() { return Installed(); }

void DataStore::Install(DataStore* store) { Installed() = store; }

}  // namespace engine
