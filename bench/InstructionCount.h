#pragma once
// Instructions and CPU time of a stretch of a benchmark, for figures a busy machine cannot move.
//
// Run a benchmark under `valgrind --tool=callgrind` (from the build folder, so the dumps land
// there) and CountInstructions gives the instructions callgrind counted for the stretch, every
// thread included: callgrind's totals are zeroed as it begins, dumped as it ends and read back
// from the dump. Outside valgrind it gives nothing, and the benchmark reports times only.
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUORVEL_HAS_CALLGRIND 1
#else
#define QUORVEL_HAS_CALLGRIND 0
#endif

namespace bench {

// The process's CPU time (every thread), in seconds.
inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline bool UnderCallgrind() {
#if QUORVEL_HAS_CALLGRIND
  return RUNNING_ON_VALGRIND != 0;
#else
  return false;
#endif
}

namespace detail {

// The totals line of this process's newest callgrind dump (callgrind.out.<pid>.<n> in the
// working folder), or nothing.
inline std::optional<uint64_t> NewestDumpTotal() {
  namespace fs = std::filesystem;
  std::string prefix = "callgrind.out." + std::to_string(getpid()) + ".";
  std::optional<fs::path> newest;
  long newestNumber = -1;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::current_path(), error)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    long number = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (number > newestNumber) {
      newestNumber = number;
      newest = entry.path();
    }
  }
  if (!newest) return std::nullopt;
  std::ifstream in(*newest);
  std::string line;
  std::optional<uint64_t> total;
  while (std::getline(in, line)) {
    if (line.rfind("totals:", 0) == 0 || (!total && line.rfind("summary:", 0) == 0)) {
      total = std::stoull(line.substr(line.find(':') + 1));
    }
  }
  return total;
}

}  // namespace detail

// Runs `work` and gives the instructions it took when run under callgrind, or nothing.
template <typename Work>
std::optional<uint64_t> CountInstructions(const char* what, Work&& work) {
#if QUORVEL_HAS_CALLGRIND
  if (UnderCallgrind()) {
    CALLGRIND_ZERO_STATS;
    work();
    CALLGRIND_DUMP_STATS_AT(what);
    return detail::NewestDumpTotal();
  }
#endif
  (void)what;
  work();
  return std::nullopt;
}

}  // namespace bench
