/*
 * Times data store requests from the moment they are sent until their callback has run: each
 * benchmark sends one, then polls the store until the callback has set a flag. The stores are
 * filled with generated schools on first use, before the timed loop begins, and are then shared by
 * later benchmarks. Seeding and clock changes go through master access, while the calls on the
 * shared stores are timed under the session of one signed-up school. The size comparison keeps
 * separate embedded stores and never signs up.
 */
#include <benchmark/benchmark.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <map>
#include <memory>

#include "backend/cloud/CloudDataStore.h"
#include "engine/core/Random.h"
#include "engine/datastore/RestDataStore.h"
#include "engine/datastore/SqliteDataStore.h"
#include "support/DataStoreWait.h"
#include "support/ServerSettings.h"

// The data stores under the online mode's load: a function call and a one-record query (goal:
// under 10 ms each), the rival search and a geo-nearest search over 10,000 schools (goal: 30 ms
// on the shared server, 5 ms embedded), and the embedded geo-nearest search alone over 1,000,
// 10,000 and 100,000 schools (goal: 5 ms at 100,000). The server cases need the test-mode
// server that scripts/bench.sh starts; without it they report an error and the rest still runs.
// Everything runs on the calling thread (the embedded store starts none): wall and CPU time
// are both the main thread's.
namespace {

constexpr int kSchools = 10000;
const char* kOwnSchool = "BENCHOWNSCHOOL000000";

// The same index gives the same fields on every run except geoPoint, which comes from the shared
// random generator and so depends on the last seed and on the draws since.
std::shared_ptr<engine::DataObject> School(int i) {
  auto school = std::make_shared<engine::DataObject>("WeeklyData");
  // Adding 1000000 keeps the number at seven digits, so the ids have equal length: index 1 gives
  // S1000001xxxxxxxxxxxx, the id that the rival search excludes.
  school->Set("schoolId", "S" + std::to_string(1000000 + i) + "xxxxxxxxxxxx");
  school->Set("schoolName", "school " + std::to_string(i));
  for (const char* zero : {"battleChallenged", "noBattle", "ban", "oldData", "weeklyBattle", "weeklyWin", "totalLose"}) school->Set(zero, 0);
  school->Set("uniformNo", i % 40);
  school->Set("genderNo", i % 2);
  school->Set("address", i % 47);
  school->Set("weeklyNum", 500);
  school->Set("loginTime", engine::DataValue(engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(i)));
  school->Set("geoPoint", engine::GeoPoint{engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)});
  return school;
}

// Saves with at most 64 on the way at once.
void SeedSchools(engine::DataStore& store, int schools = kSchools) {
  // Refilling waits until fewer than 32 saves are open: after the first 64, the 33rd reply leaves
  // 31, and 33 more go out. Once all are sent, only the last reply ends the wait, so no callback
  // outlives these counters.
  int sent = 0;
  int done = 0;
  while (done < schools) {
    while (sent < schools && sent - done < 64) {
      store.Save(School(sent++), [&done](auto) { ++done; });
    }
    quorvel_test::PollUntil(store, [&] { return done >= sent || (sent < schools && sent - done < 32); }, 120.0);
  }
}

// Gives the new school's session token, or an empty string when the reply is an error or carries
// no token.
std::string SignUpOwn(engine::DataStore& store) {
  nlohmann::json profile{{"schoolName", "bench"}, {"teamData", "t"}, {"address", 12}, {"noBattle", 0}, {"foundationDay", 1},
                         {"tactics", 0}, {"achieve1", 0}, {"achieve2", 0}, {"achieveLink", 0}, {"uniformNo", 1},
                         {"formationNo", 0}, {"genderNo", 0}};
  std::string token;
  bool answered = false;
  store.Call("signUp", {{"schoolId", kOwnSchool}, {"platform", 2}, {"profile", profile}}, [&](auto e, nlohmann::json r) {
    if (!e) token = r.value("sessionToken", "");
    answered = true;
  });
  quorvel_test::PollUntil(store, [&] { return answered; }, 30.0);
  return token;
}

// The two server clients are set together or not at all; without them serverProblem holds the text
// to report.
struct Stores {
  std::unique_ptr<engine::SqliteDataStore> embedded;
  std::unique_ptr<engine::RestDataStore> server;
  std::unique_ptr<engine::RestDataStore> serverMaster;
  std::string serverProblem;
};

Stores& TheStores() {
  static Stores stores = [] {
    Stores s;
    // A fixed seed puts the embedded schools at the same places each run. The server's schools
    // carry on the same random sequence, so theirs differ.
    engine::Random::Seed(7);
    auto dir = std::filesystem::path(engine::BuildPaths::BinaryDir()) / "bench-data";
    std::filesystem::remove_all(dir);
    s.embedded = std::make_unique<engine::SqliteDataStore>(dir / "datastore.sqlite");
    PrepareLocalCloud(*s.embedded);
    s.embedded->SetMasterAccess(true);
    // One transaction around all the saves spares SQLite a commit for every school.
    s.embedded->backend().Begin();
    SeedSchools(*s.embedded);
    s.embedded->backend().Commit();
    // Master access ends before the sign-up, so the benchmarks run with the school's own session.
    s.embedded->SetMasterAccess(false);
    s.embedded->SetSessionToken(SignUpOwn(*s.embedded));

    auto settings = quorvel_test::LoadServerSettings();
    if (!settings || !settings->testMode) {
      s.serverProblem = "no test-mode server (scripts/bench.sh starts one)";
      // The embedded store is complete by now, so its cases can run without a server.
      return s;
    }
    auto master = std::make_unique<engine::RestDataStore>(engine::RestDataStore::Options{settings->serverUrl, settings->appId, settings->masterKey, 30000});
    bool reset = false;
    master->Call("testReset", nlohmann::json::object(), [&](auto, auto) { reset = true; });
    // The reset must be answered before seeding starts, or it could run in among the new saves.
    quorvel_test::PollUntil(*master, [&] { return reset; }, 60.0);
    SeedSchools(*master);
    s.server = std::make_unique<engine::RestDataStore>(engine::RestDataStore::Options{settings->serverUrl, settings->appId, "", 30000});
    s.server->SetSessionToken(SignUpOwn(*s.server));
    s.serverMaster = std::move(master);
    return s;
  }();
  return stores;
}

// Null means the benchmark has already been marked as skipped, and the caller must return without
// touching the store.
engine::DataStore* Pick(benchmark::State& state) {
  Stores& stores = TheStores();
  if (state.range(0) == 0) return stores.embedded.get();
  if (!stores.server) state.SkipWithError(stores.serverProblem.c_str());
  return stores.server.get();
}

void Await(engine::DataStore& store, bool& answered) { quorvel_test::PollUntil(store, [&] { return answered; }, 30.0); }

void BM_FunctionCall(benchmark::State& state) {
  engine::DataStore* store = Pick(state);
  if (!store) return;
  for (auto _ : state) {
    bool answered = false;
    store->Call("serverTime", nlohmann::json::object(), [&](auto, auto) { answered = true; });
    Await(*store, answered);
  }
}

void BM_OneRecordQuery(benchmark::State& state) {
  engine::DataStore* store = Pick(state);
  if (!store) return;
  engine::DataQuery query("WeeklyData");
  query.EqualTo("schoolId", kOwnSchool).EqualTo("oldData", 0).Limit(1);
  for (auto _ : state) {
    bool answered = false;
    // Only an answer with exactly one record ends the wait early.
    store->Find(query, [&](auto e, auto found) { answered = !e && found.size() == 1; });
    Await(*store, answered);
  }
}

// The stores hand a school at most 50 rivals a server day: the clock moves on a day, untimed.
void NextServerDay(benchmark::State& state) {
  state.PauseTiming();
  Stores& stores = TheStores();
  // The server has a separate master client; the embedded store is instead switched to master
  // access for this one call and back afterwards.
  engine::DataStore* master = stores.serverMaster.get();
  if (state.range(0) == 0) {
    stores.embedded->SetMasterAccess(true);
    master = stores.embedded.get();
  }
  bool moved = false;
  master->Call("testAdvanceClock", {{"seconds", 24 * 3600}}, [&](auto e, auto) { moved = !e; });
  Await(*master, moved);
  stores.embedded->SetMasterAccess(false);
  state.ResumeTiming();
}

void BM_RivalSearchOver10000Schools(benchmark::State& state) {
  engine::DataStore* store = Pick(state);
  if (!store) return;
  nlohmann::json params{{"schoolId", kOwnSchool}, {"uniformNos", {1, 2, 3}}, {"excludeIds", {"S1000001xxxxxxxxxxxx"}}};
  // Counted over every run of the benchmark, as the store counts them.
  static int searches[2] = {0, 0};
  for (auto _ : state) {
    // Searches 1 to 39 fall on the first day and 40 to 79 on the next, so a day sees at most 40.
    if (++searches[state.range(0) == 0 ? 0 : 1] % 40 == 0) NextServerDay(state);
    bool answered = false;
    store->Call("findRival", params, [&](auto e, auto) { answered = !e; });
    Await(*store, answered);
  }
}

void BM_GeoNearestOver10000Schools(benchmark::State& state) {
  engine::DataStore* store = Pick(state);
  if (!store) return;
  for (auto _ : state) {
    // Built inside the loop so that each search starts from a new random point.
    engine::DataQuery query("WeeklyData");
    query.EqualTo("noBattle", 0).EqualTo("ban", 0).EqualTo("oldData", 0).EqualTo("genderNo", 0)
        .NotContainedIn("schoolId", {kOwnSchool}).ContainedIn("address", {22, 20, 23, 21})
        .Near("geoPoint", {engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)}).Limit(1);
    bool answered = false;
    store->Find(query, [&](auto e, auto found) { answered = !e && found.size() == 1; });
    Await(*store, answered);
  }
}

// Gender 0 and four of the 47 addresses leave 42 candidates among 1,000 generated schools, 426
// among 10,000 and 4,256 among 100,000.
engine::DataQuery NearestQuery() {
  engine::DataQuery query("WeeklyData");
  query.EqualTo("noBattle", 0).EqualTo("ban", 0).EqualTo("oldData", 0).EqualTo("genderNo", 0)
      .NotContainedIn("schoolId", {kOwnSchool}).ContainedIn("address", {22, 20, 23, 21})
      .Near("geoPoint", {engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)}).Limit(1);
  return query;
}

// The embedded store with `schools` schools, one file per size, kept for the run.
engine::SqliteDataStore& EmbeddedWith(int schools) {
  static std::map<int, std::unique_ptr<engine::SqliteDataStore>> stores;
  // A reference into the map: a new size starts as a null entry, which the block below fills in
  // place.
  auto& store = stores[schools];
  if (!store) {
    engine::Random::Seed(11);
    auto dir = std::filesystem::path(engine::BuildPaths::BinaryDir()) / ("bench-data-" + std::to_string(schools));
    std::filesystem::remove_all(dir);
    store = std::make_unique<engine::SqliteDataStore>(dir / "datastore.sqlite");
    PrepareLocalCloud(*store);
    // Stays on after seeding, as no school signs up here to give a session.
    store->SetMasterAccess(true);
    store->backend().Begin();
    SeedSchools(*store, schools);
    store->backend().Commit();
  }
  return *store;
}

void BM_EmbeddedGeoNearest(benchmark::State& state) {
  engine::SqliteDataStore& store = EmbeddedWith(static_cast<int>(state.range(0)));
  // Must follow EmbeddedWith, which may reseed and draw while filling a store; from here every run
  // searches the same sequence of points.
  engine::Random::Seed(5);
  for (auto _ : state) {
    bool answered = false;
    store.Find(NearestQuery(), [&](auto e, auto found) { answered = !e && found.size() == 1; });
    Await(store, answered);
    if (!answered) state.SkipWithError("no school found");
  }
}

// Argument 0: the embedded store; 1: the shared server.
BENCHMARK(BM_FunctionCall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneRecordQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RivalSearchOver10000Schools)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeoNearestOver10000Schools)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Argument: the number of schools.
BENCHMARK(BM_EmbeddedGeoNearest)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
