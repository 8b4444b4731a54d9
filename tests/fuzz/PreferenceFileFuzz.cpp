// The preference store opening a damaged file: it reads what it can, moves the file aside or
// keeps to memory, and a value it reports as saved is there on the next open.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of this run's own, removed when the run ends.
struct Scratch {
  fs::path path = fs::temp_directory_path() / ("quorvel-prefs-fuzz-" + std::to_string(getpid()));
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& Folder() {
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const fs::path file = Folder() / "prefs.db";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool saved = false;
  {
    engine::SqlitePreferenceStore store(file);
    store.GetString("a");
    store.GetInt("b");
    store.GetFloat("c");
    store.SetString("saved", "kept");
    store.SetInt("count", 7);
    saved = store.Save();
    // A store that lives in memory only never reports a save as done.
    if (!store.IsPersistent()) FUZZ_CHECK(!saved);
  }
  if (!saved) return 0;
  // What a save reported as done is there on the next run.
  engine::SqlitePreferenceStore reopened(file);
  FUZZ_CHECK(!reopened.MovedAsideTo());
  FUZZ_CHECK(reopened.GetString("saved") == "kept");
  FUZZ_CHECK(reopened.GetInt("count") == 7);
  return 0;
}
