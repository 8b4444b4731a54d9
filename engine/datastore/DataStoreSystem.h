#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {

class DataStore;

// Polls the data store at the start of every frame, before input, so that the answers to
// requests made in one frame reach their callers in a later one, on the main thread.
class DataStoreSystem : public EngineSystem {
 public:
  // Not owned; nullptr polls whatever DataStore::Current() is.
  explicit DataStoreSystem(DataStore* store = nullptr) : store_(store) {}
  void SampleInput() override;

 private:
  DataStore* store_;
};

}  // namespace engine
