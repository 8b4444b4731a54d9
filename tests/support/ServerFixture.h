#pragma once
// The shared server the test command started (server/start.sh build/server-data --test). Its
// settings file gives the address and the master key; without it the tests skip on a desk and
// fail in CI, where the server must be there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/datastore/RestDataStore.h"
#include "support/ServerSettings.h"
#include "support/DataStoreWait.h"

namespace quorvel_test {

struct CallAnswer {
  std::optional<engine::DataError> error;
  nlohmann::json result;
};

inline CallAnswer CallNow(engine::DataStore& store, const std::string& function, nlohmann::json params = nlohmann::json::object()) {
  std::optional<CallAnswer> answer;
  store.Call(function, std::move(params), [&](std::optional<engine::DataError> e, nlohmann::json r) {
    answer = CallAnswer{std::move(e), std::move(r)};
  });
  EXPECT_TRUE(PollUntil(store, [&] { return answer.has_value(); }, 30.0)) << function;
  return answer.value_or(CallAnswer{engine::DataError{-2, "no answer"}, nullptr});
}

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_ = LoadServerSettings();
    if (!settings_ || !settings_->testMode) {
      const char* ci = std::getenv("CI");
      if (ci && *ci) FAIL() << "no test-mode server at " << ServerSettingsPath() << " (the test command starts it)";
      GTEST_SKIP() << "no test-mode server running (scripts/test.sh starts one)";
    }
    master_ = MakeStore(true);
    auto reset = CallNow(*master_, "testReset");
    ASSERT_FALSE(reset.error) << reset.error->message;
    // The test clock is each process's own: every process starts from the real time.
    for (std::size_t i = 1; i < processCount(); ++i) {
      auto clock = CallNow(*MakeStoreAt(i, true), "testOffsetClock", {{"hours", 0}});
      ASSERT_FALSE(clock.error) << clock.error->message;
    }
  }

  std::unique_ptr<engine::RestDataStore> MakeStore(bool master) const { return MakeStoreAt(0, master); }

  // A store on one of the server processes (several run on the one database).
  std::unique_ptr<engine::RestDataStore> MakeStoreAt(std::size_t process, bool master) const {
    return std::make_unique<engine::RestDataStore>(engine::RestDataStore::Options{
        settings_->serverUrls.at(process % processCount()), settings_->appId, master ? settings_->masterKey : "", 20000});
  }

  std::size_t processCount() const { return settings_->serverUrls.empty() ? 1 : settings_->serverUrls.size(); }
  const ServerSettings& settings() const { return *settings_; }

  // Moves every process's test clock on, as a played match would.
  void AdvanceClock(int seconds) {
    for (std::size_t i = 0; i < processCount(); ++i) {
      auto moved = CallNow(*MakeStoreAt(i, true), "testAdvanceClock", {{"seconds", seconds}});
      ASSERT_FALSE(moved.error) << moved.error->message;
    }
  }

  engine::RestDataStore& master() { return *master_; }

 private:
  std::optional<ServerSettings> settings_;
  std::unique_ptr<engine::RestDataStore> master_;
};

}  // namespace quorvel_test
