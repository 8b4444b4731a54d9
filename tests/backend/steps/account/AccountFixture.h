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

// Out of line (AccountFixture.cpp), like its base: compiled once, not in every test file.
class AccountFixture : public CloudNetworkFixture {
 protected:
  // Server time: Tuesday 2024-05-07 12:00 in Japan, the start of a week plus 12 hours.
  static DateTime Utc(int year, int month, int day, int hour) {
    return DateTime(year, month, day, hour, 0, 0, 0, engine::DateTimeKind::Utc);
  }
  AccountFixture();
  // A second device's store dies before the client: the client's own goes back in first.
  ~AccountFixture() override;

  ReturnData Run(const std::function<void(CloudNetwork::CallBackData)>& call);
  ReturnData SignUp(const std::string& name = "北高校", int address = 12, int noBattle = 0);
  ReturnData Login();
  ReturnData TakeOver(const std::string& code);

  // Every record of a class as the server holds it.
  std::vector<engine::DataObject> All(engine::DataQuery query);
  std::optional<engine::DataObject> Live(const std::string& schoolId);
  // Changes the school's live record as other players' results would have.
  void ChangeLive(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change);
  void SeedDraws(const std::vector<int>& draws);
  void MasterCall(const std::string& function, nlohmann::json params);

  // A device of its own, kept until the test ends.
  engine::PreferenceStore& NewDevice() { return devices_.emplace_back(); }
  // Starts the client afresh on another device's preference store, as a new run there would.
  void UseDevice(engine::PreferenceStore& devicePrefs);

 private:
  std::deque<engine::MemoryPreferenceStore> devices_;
};

}  // namespace backend_testing
