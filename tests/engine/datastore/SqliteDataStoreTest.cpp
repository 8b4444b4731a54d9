/*
 * Tests what is particular to the SQLite store: data that outlives it, reused statements, damaged
 * files, quoting, failed and blocked transactions, and the index for nearest-point queries. Tests
 * work on a real file in a folder of their own and often open it twice, through a second store, a
 * second backend or plain sqlite3 calls, to play another process or an older file. Requests made
 * through the store answer at Poll, while calls on the backend answer at once.
 */
#include "engine/datastore/SqliteDataStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <set>

#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

TEST(SqliteDataStoreTest, ObjectsOutliveTheStore) {
  auto file = FreshTestFolder("sqlite-reopen") / "datastore.sqlite";
  {
    // The inner scope destroys the first store, so the second one can only get its rows from the
    // file.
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

// Queries of one shape reuse their prepared statement: a column added since, by this store or
// by another process's, must still come back.
TEST(SqliteDataStoreTest, ARepeatedQuerySeesColumnsAddedSinceItsLastRun) {
  // This test uses the backend directly, without a store around it, so that two of them can share
  // one file and saves take effect without polling.
  auto file = FreshTestFolder("sqlite-kept-statements") / "datastore.sqlite";
  engine::SqliteBackend mine(file);
  const engine::DateTime now = ContractDay(1);
  auto saveWith = [&](engine::SqliteBackend& backend, const char* field, engine::DataValue value) {
    engine::DataObject object("Kept");
    object.Set("name", engine::DataValue(std::string("n")));
    object.Set(field, std::move(value));
    ASSERT_FALSE(backend.Save(object, now));
  };
  auto fields = [&] {
    std::set<std::string> seen;
    // The query has the same shape at each call, so its statement is prepared once and then
    // reused. Fields are collected from all matching rows into one set, where the repeated name=n
    // appears once.
    for (const engine::DataObject& found : mine.Find(engine::DataQuery("Kept").EqualTo("name", "n"))) {
      for (const auto& [field, value] : found.fields()) seen.insert(field + "=" + value.AsText());
    }
    return seen;
  };
  saveWith(mine, "a", engine::DataValue(std::string("1")));
  EXPECT_EQ(fields(), (std::set<std::string>{"a=1", "name=n"}));
  saveWith(mine, "b", engine::DataValue(std::string("2")));
  EXPECT_EQ(fields(), (std::set<std::string>{"a=1", "b=2", "name=n"}));
  // The column c is added through a second connection, so the first backend gets no call that
  // could tell it about the change and must notice it from the database.
  engine::SqliteBackend other(file);
  saveWith(other, "c", engine::DataValue(std::string("3")));
  EXPECT_EQ(fields(), (std::set<std::string>{"a=1", "b=2", "c=3", "name=n"}));
}

TEST(SqliteDataStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  auto dir = FreshTestFolder("sqlite-damaged");
  auto file = dir / "datastore.sqlite";
  // A SQLite file starts with a fixed header text, so 4096 letters x cannot be taken for a
  // database.
  std::ofstream(file) << std::string(4096, 'x');
  engine::SqliteDataStore store(file);
  ASSERT_TRUE(store.sqlite().MovedAsideTo().has_value());
  EXPECT_TRUE(std::filesystem::exists(*store.sqlite().MovedAsideTo()));
  EXPECT_TRUE(store.sqlite().IsPersistent());
  store.SetMasterAccess(true);
  EXPECT_EQ(CountAll(store, engine::DataQuery(kContractClass)), 0);
  // The replacement must be fully usable, so the shared write rules run on it as well.
  RunWriteContract(store);
}

TEST(SqliteDataStoreTest, OutsideTextNeverReachesTheSqlAsCode) {
  auto file = FreshTestFolder("sqlite-injection") / "datastore.sqlite";
  engine::SqliteDataStore store(file);
  store.SetMasterAccess(true);
  SeedContractRows(store);
  engine::DataQuery quoted(kContractClass);
  // As a value the quote is plain text that matches no name. Were it pasted into the SQL, the
  // condition would be true for every row and the count would not be 0.
  quoted.EqualTo("name", "x' OR '1'='1");
  EXPECT_EQ(CountAll(store, quoted), 0);
  engine::DataQuery badField(kContractClass);
  // A field name becomes part of the statement as an identifier and cannot be bound like a value,
  // so a name with quotes must be refused with an error, not merely match nothing.
  badField.EqualTo("name\" = name OR \"1", 1);
  std::optional<engine::DataError> error;
  store.Find(badField, [&](auto e, auto) { error = e; });
  store.Poll();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, engine::DataErrorCode::kInvalidQuery);
}

// A function that writes one record of `size` bytes; `ran` tells whether its body ran.
void AddBigWrite(engine::SqliteDataStore& store, size_t size, bool* ran = nullptr) {
  // The lambda copies the pointer, not the flag, so the flag must live as long as the function can
  // still be called.
  store.AddFunction("bigWrite", [size, ran](engine::FunctionCall& call) {
    if (ran != nullptr) *ran = true;
    engine::DataObject record(kContractClass);
    record.Set("name", std::string(size, 'z'));
    call.db.Save(record, call.now);
    return engine::FunctionAnswer{std::nullopt, {{"ok", true}}};
  });
}

std::optional<engine::DataError> CallBigWrite(engine::SqliteDataStore& store) {
  // The start value tells a missing answer from success, which is an empty optional.
  std::optional<engine::DataError> error{engine::DataError{-999, "no answer"}};
  store.Call("bigWrite", nlohmann::json::object(), [&](auto e, auto) { error = e; });
  store.Poll();
  return error;
}

TEST(SqliteDataStoreTest, AFunctionWhoseCommitFailsOnAFullDiskAnswersAnError) {
  auto file = FreshTestFolder("sqlite-full") / "datastore.sqlite";
  { engine::SqliteDataStore made(file); }
  // The child gets a file-size limit (the full disk) and says through its exit code what the
  // call answered: 0 an error, 1 success.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which would kill the child. Ignored, it lets the write
    // fail with an error that SQLite can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit of 256 KB applies to each file the child writes, so the record of 1 MB cannot fit.
    rlimit limit{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    engine::SqliteDataStore store(file);
    store.SetMasterAccess(true);
    AddBigWrite(store, 1024 * 1024);
    auto error = CallBigWrite(store);
    // _exit leaves without running exit handlers or the destructors of the copied test state. The
    // -999 check keeps a call that was never answered from counting as the expected error.
    _exit(error && error->code != -999 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a commit that failed was answered as success";
  // The parent has no such limit, so it can open the file and check that nothing of the failed
  // transaction was kept.
  engine::SqliteDataStore reopened(file);
  reopened.SetMasterAccess(true);
  EXPECT_EQ(CountAll(reopened, engine::DataQuery(kContractClass)), 0);
}

TEST(SqliteDataStoreTest, AFunctionDoesNotRunWhileAnotherProcessHoldsTheWriteLock) {
  auto file = FreshTestFolder("sqlite-locked") / "datastore.sqlite";
  engine::SqliteDataStore store(file, 50);
  store.SetMasterAccess(true);
  bool ran = false;
  AddBigWrite(store, 10, &ran);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and keeps it
  // until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto error = CallBigWrite(store);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, engine::DataErrorCode::kConnectionFailed);
  EXPECT_FALSE(ran) << "its writes would have run one by one, outside one transaction";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock released the same call goes through, and the count of 1 shows that the blocked
  // attempt left no record behind.
  EXPECT_FALSE(CallBigWrite(store));
  EXPECT_TRUE(ran);
  EXPECT_EQ(CountAll(store, engine::DataQuery(kContractClass)), 1);
}

// The nearest points by brute force over every row: what the indexed search must answer.
std::vector<std::string> NearestByScan(const std::vector<engine::DataObject>& all, engine::GeoPoint centre, int tag, int n) {
  // Pairs sort by distance first and by object id where distances are equal. Each row with the
  // wanted tag must have a geo value, as it is read without a check.
  std::vector<std::pair<double, std::string>> ranked;
  for (const engine::DataObject& o : all) {
    if (o.Get("tag").AsInt() == tag) ranked.emplace_back(o.Get("geo").AsGeo()->DistanceKm(centre), o.objectId());
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::string> ids;
  for (int i = 0; i < n && i < static_cast<int>(ranked.size()); ++i) ids.push_back(ranked[static_cast<size_t>(i)].second);
  return ids;
}

void ExpectNearestAsByScan(engine::SqliteDataStore& store) {
  auto all = FindAll(store, engine::DataQuery("Place").Limit(1000));
  ASSERT_EQ(all.size(), 1000u);
  // The centres include points near both poles and on either side of the date line, where a search
  // box in plain degrees would miss near neighbours: 179.9 and -179.95 are only 0.15 degrees
  // apart.
  const engine::GeoPoint centres[] = {{0, 0},     {35.6, 139.7}, {-33.9, 151.2}, {89.9, 10},   {-89.5, -120},
                                      {10, 179.9}, {-5, -179.95}, {60, -179.0},   {45, 180.0}, {0.1, -0.1}};
  for (const engine::GeoPoint& centre : centres) {
    for (int n : {1, 3, 7}) {
      engine::DataQuery query("Place");
      // Tags come from i % 3, so 333 of the 1000 rows have tag 2. The nearest points often have
      // another tag, and the search must go on past them until it has n matches.
      query.EqualTo("tag", 2).Near("geo", centre).Limit(n);
      std::vector<std::string> ids;
      for (const auto& o : FindAll(store, query)) ids.push_back(o.objectId());
      EXPECT_EQ(ids, NearestByScan(all, centre, 2, n)) << centre.latitude << "," << centre.longitude << " n=" << n;
    }
  }
}

TEST(SqliteDataStoreTest, NearestSearchAnswersAsAFullScanAlsoForAFileWithoutThePointIndex) {
  auto file = FreshTestFolder("sqlite-near") / "datastore.sqlite";
  {
    engine::SqliteDataStore store(file);
    store.SetMasterAccess(true);
    // The fixed seed gives the same points at each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> lat(-90, 90), lng(-180, 180);
    // One transaction around all the saves spares a commit for each of the 1000 rows.
    store.backend().Begin();
    // Of each ten rows, one lies within 3 degrees of the equator at longitudes 179 to 180, one at
    // latitudes 88 to 90, and eight are spread over the globe.
    for (int i = 0; i < 1000; ++i) {
      engine::DataObject place("Place");
      // A cluster on the date line and one at a pole, where boxes wrap and widen.
      engine::GeoPoint at = i % 10 == 0 ? engine::GeoPoint{lat(random) / 30, 179.5 + lng(random) / 360}
                            : i % 10 == 1 ? engine::GeoPoint{89 + lat(random) / 90, lng(random)}
                                          : engine::GeoPoint{lat(random), lng(random)};
      place.Set("geo", at);
      place.Set("tag", i % 3);
      ASSERT_FALSE(store.backend().Save(place, store.Now()));
    }
    store.backend().Commit();
    ExpectNearestAsByScan(store);
  }
  // A file written before the index existed: it is built when the file is opened.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The triggers go together with the table they keep up to date; left behind, they would still
  // act on a table that no longer exists.
  for (const char* sql : {"DROP TRIGGER \"ti_Place_geo\"", "DROP TRIGGER \"tu_Place_geo\"", "DROP TRIGGER \"td_Place_geo\"",
                          "DROP TABLE \"r_Place_geo\""}) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  engine::SqliteDataStore reopened(file);
  reopened.SetMasterAccess(true);
  ExpectNearestAsByScan(reopened);
  // Moves and deletions reach the index with their rows.
  auto moved = std::make_shared<engine::DataObject>(FindAll(reopened, engine::DataQuery("Place").EqualTo("tag", 2).Limit(1)).at(0));
  moved->Set("geo", engine::GeoPoint{12.5, 99.5});
  // The optional starts filled, so the check below fails if the callback never runs.
  std::optional<engine::DataError> error{engine::DataError{}};
  reopened.Save(moved, [&](auto e) { error = e; });
  reopened.Poll();
  ASSERT_FALSE(error);
  engine::DataQuery near("Place");
  // The query is centred exactly on the new position, so the moved row has distance zero. It is
  // found there only if the index followed the update.
  near.EqualTo("tag", 2).Near("geo", {12.5, 99.5}).Limit(1);
  EXPECT_EQ(FindAll(reopened, near).at(0).objectId(), moved->objectId());
  ASSERT_TRUE(reopened.backend().Delete("Place", moved->objectId()));
  // The same query must now give another row with tag 2, and at(0) also fails if the result is
  // empty.
  EXPECT_NE(FindAll(reopened, near).at(0).objectId(), moved->objectId());
}

TEST(SqliteDataStoreTest, AZeroByteFileIsMovedAsideLikeAnyDamagedOne) {
  auto dir = FreshTestFolder("sqlite-zero");
  auto file = dir / "datastore.sqlite";
  // Opening the stream creates the file and writes nothing. SQLite itself takes an empty file for
  // a new database and reports no error, so the store has to detect this case on its own.
  std::ofstream{file};
  engine::SqliteDataStore store(file);
  ASSERT_TRUE(store.sqlite().MovedAsideTo().has_value());
  EXPECT_TRUE(std::filesystem::exists(*store.sqlite().MovedAsideTo()));
  EXPECT_TRUE(store.sqlite().IsPersistent());
}

}  // namespace
}  // namespace quorvel_test
