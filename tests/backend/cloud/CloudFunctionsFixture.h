/*
 * Gives each cloud function test a new local store, in memory or in SQLite by the test's
 * parameter, with two schools signed up. The helpers read or change a school's live record, call
 * functions with master rights, and take a rival for a. Adjust and AsMaster end by switching
 * master access off, whatever it was before, so neither belongs inside a block that still needs
 * it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/cloud/CloudDataStore.h"
#include "backend/cloud/CloudFunctions.h"
#include "engine/datastore/MemoryDataStore.h"
#include "engine/datastore/SqliteDataStore.h"
#include "support/SchoolCalls.h"
#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {

// The in-process stores run the shared server's functions under the same rules; the server's
// own run of these cases is in tests/server.
class CloudFunctionsTest : public ::testing::TestWithParam<bool> {
 protected:
  // The cloud is prepared before the sign-ups that depend on it. The schools get different
  // numbers, 1 and 30, so that a search by a can offer b.
  void SetUp() override {
    if (GetParam()) {
      store = std::make_unique<engine::SqliteDataStore>(FreshTestFolder("cloud-functions") / "datastore.sqlite");
    } else {
      store = std::make_unique<engine::MemoryDataStore>();
    }
    PrepareLocalCloud(*store);
    a = SignUp(*store, "AAAAAAAAAAAAAAAAAAAA", 1);
    store->SetSessionToken("");
    b = SignUp(*store, "BBBBBBBBBBBBBBBBBBBB", 30);
  }

  // A school's past weeks stay in WeeklyData too, so oldData 0 picks the live record, of which
  // there must be exactly one.
  engine::DataObject Live(const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0);
    auto found = FindAll(*store, query);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  // Changes a record as an operator would, with full rights.
  void Adjust(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change) {
    store->SetMasterAccess(true);
    auto record = std::make_shared<engine::DataObject>(Live(schoolId));
    change(*record);
    EXPECT_TRUE(SaveNow(*store, record));
    store->SetMasterAccess(false);
  }

  // A master-key call (the test functions), then back to the client's rights.
  CallAnswer AsMaster(const std::string& function, const nlohmann::json& params = nlohmann::json::object()) {
    store->SetMasterAccess(true);
    auto answer = CallNow(*store, function, params);
    store->SetMasterAccess(false);
    EXPECT_FALSE(answer.error) << function;
    return answer;
  }

  // Leaves a's token set, so a battleResult for the returned id can follow directly.
  std::string HandRival() {
    store->SetSessionToken(a.token);
    auto found = CallNow(*store, "findRival", {{"schoolId", a.schoolId}});
    EXPECT_FALSE(found.error) << found.error->message;
    return found.result.value("battleId", "");
  }

  nlohmann::json Result(const nlohmann::json& battleId, int result, int mine, int theirs) const {
    return {{"schoolId", a.schoolId}, {"battleId", battleId}, {"result", result}, {"myScore", mine}, {"rivalScore", theirs}};
  }

  std::unique_ptr<engine::LocalDataStore> store;
  Installation a, b;
};

}  // namespace quorvel_test
