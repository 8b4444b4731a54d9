#include "engine/datastore/SqliteDataStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

TEST(SqliteDataStoreTest, ObjectsOutliveTheStore) {
  auto file = FreshTestFolder("sqlite-reopen") / "datastore.sqlite";
  {
    engine::SqliteDataStore store(file);
    store.SetMasterAccess(true);
    SeedContractRows(store);
  }
  engine::SqliteDataStore store(file);
  store.SetMasterAccess(true);
  engine::DataQuery query(kContractClass);
  query.OrderByAscending("name");
  auto all = FindAll(store, query);
  ASSERT_EQ(all.size(), ContractRows().size());
  EXPECT_EQ(all[3].Get("at").AsDate(), ContractDay(4)) << "a date comes back a date, not a number";
  EXPECT_EQ(all[0].Get("geo").AsGeo(), (engine::GeoPoint{0, 0}));
}

TEST(SqliteDataStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  auto dir = FreshTestFolder("sqlite-damaged");
  auto file = dir / "datastore.sqlite";
  std::ofstream(file) << std::string(4096, 'x');
  engine::SqliteDataStore store(file);
  ASSERT_TRUE(store.sqlite().MovedAsideTo().has_value());
  EXPECT_TRUE(std::filesystem::exists(*store.sqlite().MovedAsideTo()));
  EXPECT_TRUE(store.sqlite().IsPersistent());
  store.SetMasterAccess(true);
  EXPECT_EQ(CountAll(store, engine::DataQuery(kContractClass)), 0);
  RunWriteContract(store);
}

TEST(SqliteDataStoreTest, OutsideTextNeverReachesTheSqlAsCode) {
  auto file = FreshTestFolder("sqlite-injection") / "datastore.sqlite";
  engine::SqliteDataStore store(file);
  store.SetMasterAccess(true);
  SeedContractRows(store);
  engine::DataQuery quoted(kContractClass);
  quoted.EqualTo("name", "x' OR '1'='1");
  EXPECT_EQ(CountAll(store, quoted), 0);
  engine::DataQuery badField(kContractClass);
  badField.EqualTo("name\" = name OR \"1", 1);
  std::optional<engine::DataError> error;
  store.Find(badField, [&](auto e, auto) { error = e; });
  store.Poll();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, engine::DataErrorCode::kInvalidQuery);
}

}  // namespace
}  // namespace quorvel_test
