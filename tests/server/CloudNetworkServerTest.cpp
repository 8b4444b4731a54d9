/*
 * Runs CloudNetwork's time call against the server and checks its two outcomes: the clock starts
 * from the server's time, or a newer required version stops it. SetUp installs one store for the
 * client and for the engine's system, so that stepping the engine brings the answer in. A test
 * changes the server's record before it calls CallTime.
 */
#include <chrono>
#include <thread>

#include "backend/BackendSetup.h"
#include "backend/CloudNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/datastore/DataStoreSystem.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

// The backend client against the shared server, as the program runs it: frames poll the
// store, and each frame waits a little so that the server's answers come within the
// watchdog's fixed-step time.
class CloudNetworkServerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    client_ = MakeStore(false);
    engine::DataStore::Install(client_.get());
    engine_.AddSystem(std::make_unique<engine::DataStoreSystem>(client_.get()));
    BackendSetup::BuildResidents(*engine::GameObject::Create("SceneManager"));
    network_ = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
  }
  void TearDown() override { engine::DataStore::Install(nullptr); }

  // Turns the callback into a return value. After 1200 frames without an answer it records a
  // failure and returns a default ReturnData.
  ReturnData CallTime() {
    std::optional<ReturnData> answer;
    network_->CallTime([&](ReturnData d) { answer = d; });
    for (int frame = 0; frame < 60 * 20 && !answer; ++frame) {
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(ReturnData{});
  }

  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped scopedPrefs_{prefs_};
  engine::DeviceServices devices_;
  engine::Engine engine_;
  std::unique_ptr<engine::RestDataStore> client_;
  CloudNetwork* network_ = nullptr;
};

TEST_F(CloudNetworkServerTest, TheClockStartsFromTheServersTime) {
  engine::DateTime before = engine::DeviceClock::Current().UtcNow();
  ReturnData answer = CallTime();
  ASSERT_EQ(answer.result, RESULT::SUCCESS);
  EXPECT_TRUE(network_->ServerClock().startClockFlg);
  // The server and this machine share a clock: its time is now, on Japan time.
  double offset = (network_->ServerTime() - before.AddHours(CloudNetwork::SERVER_TIME_OFFSET_HOURS)).TotalSeconds();
  // The offset includes the time the call took, since `before` was read ahead of it: a call of 1.5
  // seconds gives about 1.5. A wrong time zone would be off by 3600 seconds or more, far outside
  // the range.
  EXPECT_GT(offset, -2.0);
  EXPECT_LT(offset, 10.0);
  EXPECT_EQ(answer.serverData.version, CloudNetwork::NETWORK_VERSION);
  EXPECT_EQ(network_->WeeklyNum(), network_->CheckWeeklyNum());
}

TEST_F(CloudNetworkServerTest, ARequiredNewerVersionAnswersOldVersion) {
  auto server = FindAll(master(), engine::DataQuery("ServerData"));
  ASSERT_EQ(server.size(), 1u);
  auto record = std::make_shared<engine::DataObject>(server.front());
  // The existing record is changed and saved through the master store, so the server still holds a
  // single ServerData record when the client asks.
  record->Set("android_version", 26);
  record->Set("android_message", "新しいバージョンがあります");
  ASSERT_TRUE(SaveNow(master(), record));
  ReturnData answer = CallTime();
  EXPECT_EQ(answer.result, RESULT::OLD_VERSION);
  EXPECT_EQ(answer.serverData.status, SERVER_STATUS::OLD);
  EXPECT_EQ(answer.serverData.message, "新しいバージョンがあります");
  // A refused version leaves the clock stopped, although the server did answer.
  EXPECT_FALSE(network_->ServerClock().startClockFlg);
}

}  // namespace
}  // namespace quorvel_test
