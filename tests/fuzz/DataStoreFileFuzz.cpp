// The embedded data store opening a whole datastore.sqlite of any shape: it reads what it can
// or moves the file aside, answers queries, and a sign-up it reports as done is there, once,
// on the next open.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "backend/cloud/CloudDataStore.h"
#include "engine/datastore/SqliteDataStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchool = "FUZZSCHOOL0000000000";

struct Scratch {
  fs::path path = fs::temp_directory_path() / ("quorvel-datastore-fuzz-" + std::to_string(getpid()));
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& Folder() {
  static const Scratch scratch;
  return scratch.path;
}

int64_t CountSchool(engine::SqliteDataStore& store) {
  engine::DataQuery query("WeeklyData");
  query.EqualTo("schoolId", kSchool).Limit(10);
  std::optional<int64_t> count;
  store.Count(query, [&](auto error, int64_t n) { count = error ? -1 : n; });
  store.Poll();
  return count.value_or(-2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const fs::path file = Folder() / "datastore.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool signedUp = false;
  {
    engine::SqliteDataStore store(file, 0);
    PrepareLocalCloud(store);
    store.SetMasterAccess(true);
    engine::DataQuery near("WeeklyData");
    near.EqualTo("oldData", 0).ContainedIn("address", {1, 2}).Near("geoPoint", {35.0, 139.0}).Limit(3);
    store.Find(near, [](auto, auto) {});
    engine::DataQuery sorted("UserData");
    sorted.GreaterThan("totalWin", 0).OrderByDescending("totalScore").Limit(5);
    store.Find(sorted, [](auto, auto) {});
    store.Poll();
    if (CountSchool(store) != 0) return 0;  // the input already holds the school
    store.SetMasterAccess(false);
    nlohmann::json profile{{"schoolName", "fuzz"}, {"teamData", "t"}, {"address", 12}, {"noBattle", 0},
                           {"foundationDay", 1}, {"tactics", 0}, {"achieve1", 0}, {"achieve2", 0},
                           {"achieveLink", 0}, {"uniformNo", 1}, {"formationNo", 0}, {"genderNo", 0}};
    store.Call("signUp", {{"schoolId", kSchool}, {"platform", 2}, {"profile", profile}},
               [&](auto error, auto) { signedUp = !error; });
    store.Poll();
    // A store that lives in memory only keeps nothing, whatever it answers.
    if (!store.sqlite().IsPersistent()) return 0;
  }
  if (!signedUp) return 0;
  engine::SqliteDataStore reopened(file, 0);
  PrepareLocalCloud(reopened);
  reopened.SetMasterAccess(true);
  FUZZ_CHECK(!reopened.sqlite().MovedAsideTo());
  FUZZ_CHECK(CountSchool(reopened) == 1);
  return 0;
}
