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
  }

  std::unique_ptr<engine::RestDataStore> MakeStore(bool master) const {
    return std::make_unique<engine::RestDataStore>(
        engine::RestDataStore::Options{settings_->serverUrl, settings_->appId, master ? settings_->masterKey : "", 20000});
  }

  engine::RestDataStore& master() { return *master_; }

 private:
  std::optional<ServerSettings> settings_;
  std::unique_ptr<engine::RestDataStore> master_;
};

}  // namespace quorvel_test
