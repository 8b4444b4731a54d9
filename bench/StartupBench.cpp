#include <benchmark/benchmark.h>
#include "BuildPaths.h"
#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

// Process start to the end of the first headless frame, as a player's launch would see it.
void BM_StartToFirstHeadlessFrame(benchmark::State& state) {
  std::string program = std::string(QUORVEL_BINARY_DIR) + "/quorvel";
  std::string dataDir = "/tmp/quorvel-bench-startup";
  char* argv[] = {program.data(), const_cast<char*>("--headless"), const_cast<char*>("--frames"),
                  const_cast<char*>("1"), const_cast<char*>("--data-dir"), dataDir.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start quorvel");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_StartToFirstHeadlessFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
