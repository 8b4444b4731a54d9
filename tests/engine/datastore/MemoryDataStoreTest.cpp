/*
 * Tests the controls that the in-memory store gives to other tests: scripted faults, held and
 * delayed answers, a fixed update time and a call log. Each test starts from a fresh store with
 * one seeded row, makes calls, and then drives Poll to see when and how the answers come.
 */
#include "engine/datastore/MemoryDataStore.h"

#include <gtest/gtest.h>

#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

using engine::MemoryDataStore;

class MemoryDataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.SetMasterAccess(true);
    engine::DataObject row(kContractClass);
    row.Set("name", "seeded");
    seeded = store.Seed(row);
  }
  MemoryDataStore store;
  engine::DataObject seeded{kContractClass};
};

TEST_F(MemoryDataStoreTest, AFaultedCallAppliesNothingAndAnswersAsTold) {
  // Faults queue up and each call uses one, in order: the Save gets the failure, the Find gets the
  // empty answer, and the Count finds the queue used up.
  store.FaultNext(MemoryDataStore::Fault::Fail({engine::DataErrorCode::kConnectionFailed, "down"}));
  store.FaultNext(MemoryDataStore::Fault::Empty());
  auto object = std::make_shared<engine::DataObject>(kContractClass);
  object->Set("name", "lost");
  std::optional<engine::DataError> saveError;
  store.Save(object, [&](auto e) { saveError = e; });
  std::optional<size_t> found;
  store.Find(engine::DataQuery(kContractClass), [&](auto e, auto objects) {
    EXPECT_FALSE(e);
    found = objects.size();
  });
  store.Poll();
  ASSERT_TRUE(saveError);
  EXPECT_EQ(saveError->message, "down");
  EXPECT_TRUE(object->IsNew());
  EXPECT_TRUE(object->HasChanges()) << "a failed save keeps what it did not send";
  EXPECT_EQ(found, 0u) << "the empty answer, though the class holds an object";
  EXPECT_EQ(CountAll(store, engine::DataQuery(kContractClass)), 1) << "the next call passes";
}

TEST_F(MemoryDataStoreTest, AHeldAnswerComesOnlyAfterRelease) {
  store.Hold(true);
  bool answered = false;
  store.Count(engine::DataQuery(kContractClass), [&](auto, int64_t) { answered = true; });
  // Polling alone must not let a held answer out, and Release only makes it due: the next Poll
  // delivers it.
  for (int frame = 0; frame < 100; ++frame) store.Poll();
  EXPECT_FALSE(answered);
  store.Release();
  store.Poll();
  EXPECT_TRUE(answered);
}

TEST_F(MemoryDataStoreTest, ALateAnswerComesAfterTheGivenPolls) {
  store.DelayAnswers(5);
  int polls = 0;
  bool answered = false;
  store.Call("missing", nlohmann::json::object(), [&](auto e, auto) {
    EXPECT_TRUE(e);
    answered = true;
  });
  // The bound of 10 ends the loop if no answer comes. The answer is due during the fifth Poll, so
  // polls stops at 5.
  while (!answered && polls < 10) {
    store.Poll();
    ++polls;
  }
  EXPECT_EQ(polls, 5);
}

TEST_F(MemoryDataStoreTest, LogsCallsAndStampsTheSetUpdateTime) {
  engine::DateTime at(2017, 6, 12, 23, 59, 59, 0, engine::DateTimeKind::Utc);
  store.SetUpdateTime(at);
  auto object = std::make_shared<engine::DataObject>(seeded);
  object->Increment("hits", 1);
  ASSERT_TRUE(SaveNow(store, object));
  EXPECT_EQ(object->updatedAt(), at);
  FindAll(store, engine::DataQuery(kContractClass));
  // Only the save and the find are logged; the Seed call in SetUp is not.
  ASSERT_EQ(store.calls().size(), 2u);
  EXPECT_EQ(store.calls()[0].kind, "save");
  EXPECT_EQ(store.CallCount("find", kContractClass), 1);
}

TEST_F(MemoryDataStoreTest, EqualDistancesComeInCreationOrder) {
  for (const char* name : {"first", "second", "third"}) {
    engine::DataObject row(kContractClass);
    row.Set("name", name);
    row.Set("geo", engine::GeoPoint{10, 10});
    store.Seed(row);
  }
  engine::DataQuery near(kContractClass);
  // The three rows share one point, so distance cannot order them. The seeded row has no geo field
  // and must be left out.
  near.Near("geo", {0, 0});
  EXPECT_EQ(Names(FindAll(store, near), true), (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
}  // namespace quorvel_test
