#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CourtScene.h"
#include "InstructionCount.h"

namespace {

using namespace engine;
using bench::BareCourt;
using bench::EngineCourt;

void BM_PhysicsFixedStepCourt(benchmark::State& state) {
  EngineCourt court;
  for (auto _ : state) court.Step();
}
BENCHMARK(BM_PhysicsFixedStepCourt)->Unit(benchmark::kMicrosecond);

void BM_BulletFixedStepCourt(benchmark::State& state) {
  BareCourt court;
  for (auto _ : state) court.Step();
}
BENCHMARK(BM_BulletFixedStepCourt)->Unit(benchmark::kMicrosecond);

struct StepTime {
  double wallUs = 0.0;
  double cpuUs = 0.0;
};

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e6 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_nsec);
}

template <class Court>
StepTime TimeStep(Court& court) {
  auto start = std::chrono::steady_clock::now();
  double cpu = ThreadCpuUs();
  court.Step();
  return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count(),
          ThreadCpuUs() - cpu};
}

double Median(std::vector<double> samples) {
  auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// The wrapper's own cost against bare Bullet given the same collision algorithms and settings
// (see BareCourt): both worlds step in turn in one loop, so a busy machine slows both alike; the
// counters are the median step of each, in wall and in CPU time (both single-threaded), and
// their ratios.
// Argument 1: both worlds make the players' contacts with the boxes' flat tops themselves.
void BM_PhysicsCourtAgainstBareBullet(benchmark::State& state) {
  EngineCourt wrapped(state.range(0) != 0);
  BareCourt bare(state.range(0) != 0);
  std::vector<double> wrappedWall, wrappedCpu, bareWall, bareCpu;
  for (auto _ : state) {
    StepTime w = TimeStep(wrapped);
    StepTime b = TimeStep(bare);
    wrappedWall.push_back(w.wallUs);
    wrappedCpu.push_back(w.cpuUs);
    bareWall.push_back(b.wallUs);
    bareCpu.push_back(b.cpuUs);
  }
  state.counters["wrapper_wall_us"] = Median(wrappedWall);
  state.counters["bare_wall_us"] = Median(bareWall);
  state.counters["wall_ratio"] = Median(wrappedWall) / Median(bareWall);
  state.counters["wrapper_cpu_us"] = Median(wrappedCpu);
  state.counters["bare_cpu_us"] = Median(bareCpu);
  state.counters["cpu_ratio"] = Median(wrappedCpu) / Median(bareCpu);
}
BENCHMARK(BM_PhysicsCourtAgainstBareBullet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same comparison in instructions, for a machine too busy for times: run under callgrind
// (valgrind --tool=callgrind build/bench/quorvel_bench --benchmark_filter=PhysicsCourtInstructions; argument 1
// as above)
// it counts 1000 steps of each world; outside valgrind it reports only that it was not counted.
void BM_PhysicsCourtInstructions(benchmark::State& state) {
  constexpr int kSteps = 1000;
  for (auto _ : state) {
    EngineCourt wrapped(state.range(0) != 0);
    BareCourt bare(state.range(0) != 0);
    auto w = bench::CountInstructions("engine court", [&] {
      for (int i = 0; i < kSteps; ++i) wrapped.Step();
    });
    auto b = bench::CountInstructions("bare court", [&] {
      for (int i = 0; i < kSteps; ++i) bare.Step();
    });
    state.counters["counted"] = w && b ? 1 : 0;
    if (!w || !b) continue;
    state.counters["wrapper_instructions_per_step"] = static_cast<double>(*w) / kSteps;
    state.counters["bare_instructions_per_step"] = static_cast<double>(*b) / kSteps;
    state.counters["instruction_ratio"] = static_cast<double>(*w) / static_cast<double>(*b);
  }
}
BENCHMARK(BM_PhysicsCourtInstructions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PhysicsRaycastCourt(benchmark::State& state) {
  EngineCourt court;
  RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(court.world->Raycast({0, 10, -8}, {0, -1, 0.8f}, &hit));
  }
}
BENCHMARK(BM_PhysicsRaycastCourt);

void BM_PhysicsCapsuleCastCourt(benchmark::State& state) {
  EngineCourt court;
  RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(court.world->CapsuleCast({-3, 0.3f, -4}, {-3, 1.6f, -4}, 0.22f, {1, 0, 0}, &hit, 3));
  }
}
BENCHMARK(BM_PhysicsCapsuleCastCourt);

}  // namespace
