#pragma once
// The backend client as the program builds it (the client on its own object, the access dialog
// in the resident scene), on the in-memory double of the data store with the game's classes and
// functions, stepped at the headless frame time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/BackendSetup.h"
#include "backend/CloudNetwork.h"
#include "backend/cloud/CloudDataStore.h"
#include "backend/dialogs/OnlineAccessDialog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/datastore/DataStoreSystem.h"
#include "engine/datastore/MemoryDataStore.h"
#include "engine/datetime/ManualClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SettableNetworkReachability.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace backend_testing {

using engine::DateTime;

inline constexpr float kFrame = 1.0f / 60.0f;

class CloudNetworkFixture : public ::testing::Test {
 protected:
  // Out of line (CloudNetworkFixture.cpp): built once, not in every test file that uses it.
  CloudNetworkFixture();
  ~CloudNetworkFixture() override;

  CloudNetwork& Network();

  // A delegate that records each answer with the game time it came at.
  struct Answers {
    std::vector<ReturnData> data;
    std::vector<double> times;
    CloudNetwork::CallBackData Delegate();
    std::optional<RESULT> Last() const { return data.empty() ? std::nullopt : std::optional(data.back().result); }
  };

  void Seconds(float seconds);
  bool StepUntil(const std::function<bool()>& done, float limitSeconds = 30.0f);
  // Runs a clock request to its end, so that the next request is not the run's first.
  void CompleteFirstRequest();
  // Changes the one "ServerData" record as an operator would.
  void SetServerData(const std::function<void(engine::DataObject&)>& change);

  engine::ManualClock device{DateTime(2024, 5, 3, 12, 0, 0, 0, engine::DateTimeKind::Local)};
  engine::DeviceClock::Scoped scopedClock{device};
  engine::MemoryPreferenceStore prefs;
  engine::PreferenceStore::Scoped scopedPrefs{prefs};
  engine::DeviceServices devices;
  engine::SettableNetworkReachability* reachability = nullptr;
  engine::MemoryDataStore store;
  engine::Engine engine_;
  engine::GameObject* resident = nullptr;
  OnlineAccessDialog* dialog = nullptr;
  CloudNetwork* network = nullptr;
};

}  // namespace backend_testing
