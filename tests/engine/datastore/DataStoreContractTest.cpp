/*
 * Runs one shared set of expectations against both local stores, the in-memory one and the SQLite
 * one, so that code tested on the first can count on the same answers from the second. The bool
 * test parameter picks the store, and MakeStore hands it over through the common base with master
 * access already on.
 */
#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

#include <filesystem>

#include "engine/datastore/MemoryDataStore.h"
#include "engine/datastore/SqliteDataStore.h"

namespace quorvel_test {
namespace {

std::unique_ptr<engine::LocalDataStore> MakeStore(bool sqlite) {
  std::unique_ptr<engine::LocalDataStore> store;
  if (sqlite) {
    store = std::make_unique<engine::SqliteDataStore>(FreshTestFolder("datastore-contract") / "datastore.sqlite");
  } else {
    store = std::make_unique<engine::MemoryDataStore>();
  }
  store->SetMasterAccess(true);
  return store;
}

class LocalContractTest : public ::testing::TestWithParam<bool> {};

TEST_P(LocalContractTest, QueriesFollowTheSharedRules) {
  auto store = MakeStore(GetParam());
  RunQueryContract(*store);
}

TEST_P(LocalContractTest, SetsIncrementsAndUpdateTimes) {
  auto store = MakeStore(GetParam());
  RunWriteContract(*store);
}

TEST_P(LocalContractTest, AnAnswerComesAtALaterPollNeverInsideTheCall) {
  auto store = MakeStore(GetParam());
  bool answered = false;
  store->Count(engine::DataQuery(kContractClass), [&](auto, int64_t) { answered = true; });
  // Poll is what delivers answers: the callback must not have run when Count returns, and a single
  // Poll must be enough to run it.
  EXPECT_FALSE(answered);
  store->Poll();
  EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(Stores, LocalContractTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Double"; });

}  // namespace
}  // namespace quorvel_test
