#pragma once
// The backend client on the in-memory double with the server's functions, with what the
// account tests need: requests run to their end, the records as the server holds them, the
// test-mode draws, and a second device (its own preference store and client).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {

class AccountFixture : public CloudNetworkFixture {
 protected:
  // Server time: Tuesday 2024-05-07 12:00 in Japan, the start of a week plus 12 hours.
  static DateTime Utc(int year, int month, int day, int hour) {
    return DateTime(year, month, day, hour, 0, 0, 0, engine::DateTimeKind::Utc);
  }
  AccountFixture() { store.SetUpdateTime(Utc(2024, 5, 7, 3)); }
  // A second device's store dies before the client: the client's own goes back in first.
  ~AccountFixture() override { engine::PreferenceStore::Install(&prefs); }

  ReturnData Run(const std::function<void(CloudNetwork::CallBackData)>& call) {
    Answers answers;
    call(answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.data.empty() ? ReturnData{} : answers.data.back();
  }
  ReturnData SignUp(const std::string& name = "北高校", int address = 12, int noBattle = 0) {
    return Run([&](CloudNetwork::CallBackData done) {
      Network().CallSignUp(name, address, 1990, "team", 1, 4, 2, 1, 3, 5, 7, noBattle, std::move(done));
    });
  }
  ReturnData Login() {
    return Run([&](CloudNetwork::CallBackData done) { Network().CallLogin(std::move(done)); });
  }
  ReturnData TakeOver(const std::string& code) {
    return Run([&](CloudNetwork::CallBackData done) { Network().CallTakeOver(code, std::move(done)); });
  }

  // Every record of a class as the server holds it.
  std::vector<engine::DataObject> All(engine::DataQuery query) {
    std::optional<std::vector<engine::DataObject>> found;
    store.SetMasterAccess(true);
    store.Find(query.Limit(1000), [&](auto, std::vector<engine::DataObject> objects) { found = std::move(objects); });
    while (!found) store.Poll();
    store.SetMasterAccess(false);
    return *found;
  }
  std::optional<engine::DataObject> Live(const std::string& schoolId) {
    auto found = All(engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
    if (found.size() != 1) return std::nullopt;
    return found.front();
  }
  // Changes the school's live record as other players' results would have.
  void ChangeLive(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change) {
    auto record = Live(schoolId);
    ASSERT_TRUE(record.has_value());
    change(*record);
    store.Seed(*record);
  }
  void SeedDraws(const std::vector<int>& draws) { MasterCall("testSeedDraws", {{"draws", draws}}); }
  void MasterCall(const std::string& function, nlohmann::json params) {
    std::optional<std::optional<engine::DataError>> answered;
    store.SetMasterAccess(true);
    store.Call(function, std::move(params), [&](auto error, auto) { answered = error; });
    while (!answered) store.Poll();
    store.SetMasterAccess(false);
    ASSERT_FALSE(answered->has_value()) << (*answered)->message;
  }

  // A device of its own, kept until the test ends.
  engine::PreferenceStore& NewDevice() { return devices_.emplace_back(); }
  // Starts the client afresh on another device's preference store, as a new run there would.
  void UseDevice(engine::PreferenceStore& devicePrefs) {
    if (network) {
      engine_.DestroyImmediate(&network->gameObject());
      network = nullptr;
    }
    engine::PreferenceStore::Install(&devicePrefs);
    // Another device has a connection of its own, with no credential on it yet.
    store.SetSessionToken("");
    Network();
    CompleteFirstRequest();
  }

 private:
  std::deque<engine::MemoryPreferenceStore> devices_;
};

}  // namespace backend_testing
