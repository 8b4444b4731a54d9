#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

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
  std::unique_ptr<quorvel::Program> program;

  explicit CpuMatch(uint64_t seed) {
    std::string dir = (std::filesystem::temp_directory_path() / "quorvel-cpu-match-bench").string();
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
};

// Whole matches: game seconds played per wall second.
void BM_WholeCpuMatch(benchmark::State& state) {
  uint64_t seed = 1;
  double gameSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto match = std::make_unique<CpuMatch>(seed++);
    state.ResumeTiming();
    int steps = 0;
    while (!match->Over() && steps < 60 * 1800) {
      match->Step();
      ++steps;
    }
    gameSeconds += steps * static_cast<double>(engine::Time::FixedDeltaTime());
    state.PauseTiming();
    match.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCpuMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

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
