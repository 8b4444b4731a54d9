#include <benchmark/benchmark.h>
#include "engine/core/BuildPaths.h"
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "backend/CloudNetwork.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/sprite/ArtLibrary.h"
#include "framework/screens/SceneManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

extern char** environ;

namespace {

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Process start to the end of `frames` headless frames, as a player's launch would see it, with
// the data folder's picture and sound caches emptied before every start (cold) or kept from the
// first (warm). Both read the pictures and sounds the build made for the start (art-baked/ and
// sound-baked/ beside the program).
// Wall time is the iteration time; "cpu_ms" is the started processes' own CPU (user + system),
// which the benchmark's CPU column (this process only) does not see.
void StartProgram(benchmark::State& state, int frames, bool warm) {
  std::string program = std::string(engine::BuildPaths::BinaryDir()) + "/quorvel";
  std::string dataDir = "/tmp/quorvel-bench-startup";
  std::string frameCount = std::to_string(frames);
  char* argv[] = {program.data(), const_cast<char*>("--headless"), const_cast<char*>("--frames"), frameCount.data(),
                  const_cast<char*>("--data-dir"), dataDir.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
  auto run = [&] {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
  };
  std::filesystem::remove_all(dataDir);
  if (warm && !run()) state.SkipWithError("cannot start quorvel");
  double cpu = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // The same preferences every start; only the kept pictures and sounds differ between the two
    // cases. A start that made nothing (everything read from the build's own) leaves no cache.
    std::filesystem::path kept = std::filesystem::path(dataDir + "-kept");
    std::filesystem::remove_all(kept);
    bool keptAny = false;
    for (const char* cache : {"art-cache", "sound-cache"}) {
      if (warm && std::filesystem::exists(std::filesystem::path(dataDir) / cache)) {
        std::filesystem::create_directories(kept);
        std::filesystem::rename(std::filesystem::path(dataDir) / cache, kept / cache);
        keptAny = true;
      }
    }
    std::filesystem::remove_all(dataDir);
    if (keptAny) std::filesystem::rename(kept, dataDir);
    double before = ChildrenCpuSeconds();
    state.ResumeTiming();
    if (!run()) {
      state.SkipWithError("cannot start quorvel");
      break;
    }
    cpu += ChildrenCpuSeconds() - before;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
  posix_spawn_file_actions_destroy(&actions);
}

// To the first frame, and to frame 200, where the title and its first dialogs are on screen.
void BM_StartToFirstFrameCold(benchmark::State& state) { StartProgram(state, 1, false); }
void BM_StartToFirstFrameWarm(benchmark::State& state) { StartProgram(state, 1, true); }
void BM_StartToTitleCold(benchmark::State& state) { StartProgram(state, 200, false); }
void BM_StartToTitleWarm(benchmark::State& state) { StartProgram(state, 200, true); }
BENCHMARK(BM_StartToFirstFrameCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartToFirstFrameWarm)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartToTitleCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartToTitleWarm)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

bool Shown(SceneManager::SceneType type) {
  auto manager = SceneManager::Instance();
  return manager && manager->GetSceneObject(type) && !manager->GetFadeFlg();
}

// The first match of a process with an empty data folder: a CPU-against-CPU single match of the
// watching mode played to its end, one step a frame, every step timed on its own (CPU of the main
// thread, and wall). Reports the worst step, how many steps passed 0.5 ms of CPU, and how many
// pictures were made (and painted) inside the match's steps rather than before it. The match is
// started from the title once its menu would answer a player. It runs once: a second
// match in the same process would find every picture made.
void BM_FirstMatchWorstStep(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "quorvel-bench-first-match").string();
  std::filesystem::remove_all(dir);
  auto program = std::make_unique<quorvel::Program>(quorvel::CommandLine::Parse({"--headless", "--seed", "7", "--data-dir", dir}));
  program->Start();
  auto step = [&] { program->engine().StepFrames(1, engine::Time::FixedDeltaTime()); };
  // The title's menu stays locked until its clock request has ended (and with it the login
  // calendar has opened or been skipped): a player cannot start a match before.
  auto menuOpen = [&] {
    auto* network = program->engine().FindObjectOfType<CloudNetwork>();
    return Shown(SceneManager::SceneType::TITLE) && network && !network->GetAccessFlg();
  };
  for (int i = 0; i < 900 && !menuOpen(); ++i) step();
  MainCharacterManager::SetGameWatchingMode(true);
  GameSaveData::SetSelectPointIndex(0);
  GameSaveData::SetSelectSetNumIndex(0);
  GameSaveData::cpuStrength = GameDataParams::AiStrength::COMMON;
  SceneManager::Instance()->NextScene(SceneManager::SceneType::MAIN_GAME);
  for (int i = 0; i < 600 && !Shown(SceneManager::SceneType::MAIN_GAME); ++i) step();
  double worstCpu = 0.0, worstWall = 0.0;
  int steps = 0, slow = 0, worstStep = 0;
  std::size_t picturesBefore = engine::ArtLibrary::Default().pictureCount();
  std::size_t paintsBefore = engine::ArtLibrary::Default().paintCount();
  for (auto _ : state) {
    auto over = [] {
      auto referee = MainGameManager::Instance();
      return !referee || referee->CheckGameState(MainGameManager::GameState::GAME_END);
    };
    // Past the end, so the end banner and the result are in.
    int tail = 0;
    while (steps < 60 * 1800 && tail < 600) {
      double cpu0 = ThreadCpuSeconds();
      auto wall0 = std::chrono::steady_clock::now();
      step();
      double cpu = ThreadCpuSeconds() - cpu0;
      double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
      if (cpu > worstCpu) worstStep = steps;
      worstCpu = std::max(worstCpu, cpu);
      worstWall = std::max(worstWall, wall);
      slow += cpu > 0.5e-3 ? 1 : 0;
      ++steps;
      if (over()) ++tail;
    }
  }
  state.counters["steps"] = steps;
  state.counters["worst_step_cpu_ms"] = worstCpu * 1e3;
  state.counters["worst_step_wall_ms"] = worstWall * 1e3;
  state.counters["steps_over_0.5ms_cpu"] = slow;
  state.counters["worst_step_index"] = worstStep;
  // Pictures the art library had to make (paint, or read from the cache) inside the match's steps.
  state.counters["pictures_made_in_match"] =
      static_cast<double>(engine::ArtLibrary::Default().pictureCount() - picturesBefore);
  state.counters["pictures_painted_in_match"] =
      static_cast<double>(engine::ArtLibrary::Default().paintCount() - paintsBefore);
  program.reset();
}
BENCHMARK(BM_FirstMatchWorstStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
