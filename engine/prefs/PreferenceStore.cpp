/*
 * Holds one process-wide store pointer and a count raised by each Install; Current uses a shared
 * in-memory store while the pointer is null.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

PreferenceStore*& PreferenceStore::Installed() {
  static PreferenceStore* store = nullptr;
  return store;
}

PreferenceStore& PreferenceStore::Current() {
  static MemoryPreferenceStore fallback;
  PreferenceStore* installed = Installed();
  return installed != nullptr ? *installed : fallback;
}

uint64_t& PreferenceStore::Installs() {
  static uint64_t count = 0;
  return count;
}

uint64_t PreferenceStore::InstallCount() { return Installs(); }

void PreferenceStore::Install(PreferenceStore* store) {
  // Only the pointer is kept, so the store must outlive its installation.
  Installed() = store;
  ++Installs();
}

PreferenceStore::Scoped::Scoped(PreferenceStore& store) : previous_(Installed()) {
  Install(&store);
}

// Scopes must end in reverse order to restore correctly; each adds two to the count.
PreferenceStore::Scoped::~Scoped() { Install(previous_); }

}  // namespace engine
