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
  CloudNetworkFixture() {
    PrepareLocalCloud(store);
    engine::DataStore::Install(&store);
    engine_.AddSystem(std::make_unique<engine::DataStoreSystem>(&store));
    reachability = devices.Install(std::make_unique<engine::SettableNetworkReachability>());
    resident = engine::GameObject::Create("SceneManager");
    BackendSetup::BuildResidents(*resident);
    dialog = engine_.FindObjectOfType<OnlineAccessDialog>();
  }
  ~CloudNetworkFixture() override {
    engine::DataStore::Install(nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  CloudNetwork& Network() {
    if (!network) network = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
    return *network;
  }

  // A delegate that records each answer with the game time it came at.
  struct Answers {
    std::vector<ReturnData> data;
    std::vector<double> times;
    CloudNetwork::CallBackData Delegate() {
      return [this](ReturnData d) {
        data.push_back(d);
        times.push_back(engine::Time::GameTimeExact());
      };
    }
    std::optional<RESULT> Last() const { return data.empty() ? std::nullopt : std::optional(data.back().result); }
  };

  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_.Step(kFrame);
  }
  bool StepUntil(const std::function<bool()>& done, float limitSeconds = 30.0f) {
    for (int i = 0; i < static_cast<int>(limitSeconds / kFrame); ++i) {
      engine_.Step(kFrame);
      if (done()) return true;
    }
    return false;
  }
  // Runs a clock request to its end, so that the next request is not the run's first.
  void CompleteFirstRequest() {
    Answers first;
    Network().CallTime(first.Delegate());
    ASSERT_TRUE(StepUntil([&] { return !first.data.empty(); }));
  }
  // Changes the one "ServerData" record as an operator would.
  void SetServerData(const std::function<void(engine::DataObject&)>& change) {
    engine::DataQuery query("ServerData");
    std::optional<engine::DataObject> found;
    store.SetMasterAccess(true);
    store.Find(query.Limit(1), [&](auto, std::vector<engine::DataObject> objects) { found = objects.at(0); });
    while (!found) store.Poll();
    auto record = std::make_shared<engine::DataObject>(*found);
    change(*record);
    bool saved = false;
    store.Save(record, [&](auto error) { saved = !error; });
    while (store.HasPending()) store.Poll();
    store.SetMasterAccess(false);
    ASSERT_TRUE(saved);
  }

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
