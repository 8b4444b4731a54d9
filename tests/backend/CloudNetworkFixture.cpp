/*
 * Puts the client's surroundings in place and moves time for the tests by stepping the engine in
 * fixed frames. The client itself is made on the first Network() call, so a test can store
 * preferences for it to load.
 */
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {

CloudNetworkFixture::CloudNetworkFixture() {
  PrepareLocalCloud(store);
  engine::DataStore::Install(&store);
  engine_.AddSystem(std::make_unique<engine::DataStoreSystem>(&store));
  reachability = devices.Install(std::make_unique<engine::SettableNetworkReachability>());
  resident = engine::GameObject::Create("SceneManager");
  BackendSetup::BuildResidents(*resident);
  dialog = engine_.FindObjectOfType<OnlineAccessDialog>();
}

CloudNetworkFixture::~CloudNetworkFixture() {
  // The installed store is a member of this fixture, so the global pointer is cleared before the
  // member goes.
  engine::DataStore::Install(nullptr);
  engine::Time::SetTimeScale(1.0f);
}

CloudNetwork& CloudNetworkFixture::Network() {
  if (!network) network = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
  return *network;
}

CloudNetwork::CallBackData CloudNetworkFixture::Answers::Delegate() {
  // Captures this, so the Answers object must outlive the request.
  return [this](ReturnData d) {
    data.push_back(d);
    times.push_back(engine::Time::GameTimeExact());
  };
}

void CloudNetworkFixture::Seconds(float seconds) {
  // Rounds to whole frames: 2.9 s gives 174 steps even if the division lands just below.
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_.Step(kFrame);
}

bool CloudNetworkFixture::StepUntil(const std::function<bool()>& done, float limitSeconds) {
  for (int i = 0; i < static_cast<int>(limitSeconds / kFrame); ++i) {
    engine_.Step(kFrame);
    if (done()) return true;
  }
  return false;
}

void CloudNetworkFixture::CompleteFirstRequest() {
  Answers first;
  Network().CallTime(first.Delegate());
  ASSERT_TRUE(StepUntil([&] { return !first.data.empty(); }));
}

void CloudNetworkFixture::SetServerData(const std::function<void(engine::DataObject&)>& change) {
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
  // Access is dropped before the assertion, which returns from the function when it fails.
  store.SetMasterAccess(false);
  ASSERT_TRUE(saved);
}

}  // namespace backend_testing
