#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// One Save of 100 changed keys on the file-backed store (goal: under 2 ms).
void BM_SqliteSaveOf100ChangedKeys(benchmark::State& state) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quorvel-prefs-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::filesystem::path dir = pattern;
  {
    engine::SqlitePreferenceStore store(dir / "prefs.db");
    std::string keys[100];
    for (int i = 0; i < 100; ++i) keys[i] = "KEY_" + std::to_string(i);
    int round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++round;
      for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0) {
          store.SetInt(keys[i], round * 100 + i);
        } else {
          store.SetString(keys[i], "値" + std::to_string(round + i));
        }
      }
      state.ResumeTiming();
      if (!store.Save()) state.SkipWithError("save failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteSaveOf100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
