#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InstructionCount.h"
#include "app/CommandLine.h"
#include "app/Program.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/screens/SceneManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"

namespace {

// A CPU-against-CPU single match of the watching mode (five points, one set, COMMON), played
// by the program headless with nothing drawn and no sound, one match step per frame.
struct CpuMatch {
  // Its own data folder per process, so benchmark runs side by side do not share one.
  std::string dir =
      (std::filesystem::temp_directory_path() / ("quorvel-cpu-match-bench-" + std::to_string(getpid()))).string();
  std::unique_ptr<quorvel::Program> program;

  explicit CpuMatch(uint64_t seed) {
    std::filesystem::remove_all(dir);
    program = std::make_unique<quorvel::Program>(
        quorvel::CommandLine::Parse({"--headless", "--seed", std::to_string(seed), "--data-dir", dir}));
    program->Start();
    StepUntil([] { return Shown(SceneManager::SceneType::TITLE); }, 900);
    MainCharacterManager::SetGameWatchingMode(true);
    GameSaveData::SetSelectPointIndex(0);
    GameSaveData::SetSelectSetNumIndex(0);
    GameSaveData::cpuStrength = GameDataParams::AiStrength::COMMON;
    SceneManager::Instance()->NextScene(SceneManager::SceneType::MAIN_GAME);
    StepUntil([] { return Shown(SceneManager::SceneType::MAIN_GAME); }, 600);
  }
  ~CpuMatch() {
    program.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  CpuMatch(const CpuMatch&) = delete;
  CpuMatch& operator=(const CpuMatch&) = delete;

  static bool Shown(SceneManager::SceneType type) {
    auto manager = SceneManager::Instance();
    return manager && manager->GetSceneObject(type) && !manager->GetFadeFlg();
  }
  template <typename Done>
  void StepUntil(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Step();
  }
  void Step() { program->engine().StepFrames(1, engine::Time::FixedDeltaTime()); }
  bool Over() const {
    auto referee = MainGameManager::Instance();
    return !referee || referee->CheckGameState(MainGameManager::GameState::GAME_END);
  }
  // Plays to the match's end (at most half an hour of game time); gives the steps taken.
  int PlayOut() {
    int steps = 0;
    for (; !Over() && steps < 60 * 1800; ++steps) Step();
    return steps;
  }
};

// Whole matches, seeds 1, 2, ...: game seconds played per wall second and per CPU second (every
// thread), each timed by hand; Google Benchmark's rate counters would divide both by CPU time.
void BM_WholeCpuMatch(benchmark::State& state) {
  uint64_t seed = 1;
  double gameSeconds = 0.0, wallSeconds = 0.0, cpuSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto match = std::make_unique<CpuMatch>(seed++);
    double wall0 = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
    state.ResumeTiming();
    int steps = match->PlayOut();
    state.PauseTiming();
    wallSeconds += bench::WallSeconds() - wall0;
    cpuSeconds += bench::ProcessCpuSeconds() - cpu0;
    gameSeconds += steps * static_cast<double>(engine::Time::FixedDeltaTime());
    match.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
}
BENCHMARK(BM_WholeCpuMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

// One whole match of the given seed, counted per step: its steps (the same seed always plays the
// same match), wall and CPU microseconds per step, and, under callgrind, instructions per step
// (valgrind --tool=callgrind build/bench/quorvel_bench --benchmark_filter=CpuMatchPerStep/1).
// The same match is played once before, unmeasured: the pictures a process paints on their first
// showing are the start-up's cost, not the match step's.
void BM_CpuMatchPerStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CpuMatch(static_cast<uint64_t>(state.range(0))).PlayOut();
    auto match = std::make_unique<CpuMatch>(static_cast<uint64_t>(state.range(0)));
    double wall0 = bench::WallSeconds(), cpu0 = bench::ProcessCpuSeconds();
    state.ResumeTiming();
    int steps = 0;
    auto instructions = bench::CountInstructions("cpu match steps", [&] { steps = match->PlayOut(); });
    state.PauseTiming();
    double n = steps;
    state.counters["steps"] = n;
    // The match's result, with its step count the sign that a change played the same match.
    if (auto referee = MainGameManager::Instance()) {
      state.counters["points_team0"] = referee->GetScore(0, 0);
      state.counters["points_team1"] = referee->GetScore(1, 0);
    }
    state.counters["wall_us_per_step"] = 1e6 * (bench::WallSeconds() - wall0) / n;
    state.counters["cpu_us_per_step"] = 1e6 * (bench::ProcessCpuSeconds() - cpu0) / n;
    if (instructions) state.counters["instructions_per_step"] = static_cast<double>(*instructions) / n;
    match.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CpuMatchPerStep)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(1);

// One match step (the match's logic and its physics) in a running match.
void BM_CpuMatchStep(benchmark::State& state) {
  static uint64_t seed = 100;
  auto match = std::make_unique<CpuMatch>(seed++);
  for (auto _ : state) {
    if (match->Over()) {
      state.PauseTiming();
      match.reset();
      match = std::make_unique<CpuMatch>(seed++);
      state.ResumeTiming();
    }
    match->Step();
  }
}
BENCHMARK(BM_CpuMatchStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
