#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
  return values[index];
}

// What one Save of 100 changed keys costs the calling (main) thread, save by save: the wall
// time it blocks and the CPU time it spends, at the median and the 99th percentile (goal: p99
// wall under 2 ms). The store starts no thread, so the caller's thread is every thread counted.
// The setting of the keys is outside the timing.
void BM_SqliteSaveOf100ChangedKeys(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-prefs-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::filesystem::path dir = pattern;
  const int saves = static_cast<int>(state.range(0));
  std::vector<double> wall, cpu;
  {
    engine::SqlitePreferenceStore store(dir / "prefs.db");
    std::string keys[100];
    for (int i = 0; i < 100; ++i) keys[i] = "KEY_" + std::to_string(i);
    int round = 0;
    for (auto _ : state) {
      for (int n = 0; n < saves; ++n) {
        ++round;
        for (int i = 0; i < 100; ++i) {
          if (i % 2 == 0) {
            store.SetInt(keys[i], round * 100 + i);
          } else {
            store.SetString(keys[i], "値" + std::to_string(round + i));
          }
        }
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuMs();
        if (!store.Save()) state.SkipWithError("save failed");
        cpu.push_back(ThreadCpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["wall_p50_ms"] = Percentile(wall, 0.50);
  state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  state.counters["cpu_p50_ms"] = Percentile(cpu, 0.50);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
}
BENCHMARK(BM_SqliteSaveOf100ChangedKeys)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
