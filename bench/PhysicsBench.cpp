#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CourtScene.h"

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

template <class Court>
double TimeStep(Court& court) {
  auto start = std::chrono::steady_clock::now();
  court.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// The wrapper's own cost: both worlds step in turn in one loop, so a busy machine slows both
// alike; the counters are the median step of each and their ratio.
void BM_PhysicsCourtAgainstBareBullet(benchmark::State& state) {
  EngineCourt wrapped;
  BareCourt bare;
  std::vector<double> wrappedSteps;
  std::vector<double> bareSteps;
  for (auto _ : state) {
    wrappedSteps.push_back(TimeStep(wrapped));
    bareSteps.push_back(TimeStep(bare));
  }
  double wrappedMedian = Median(wrappedSteps);
  double bareMedian = Median(bareSteps);
  state.counters["wrapper_us"] = wrappedMedian;
  state.counters["bare_us"] = bareMedian;
  state.counters["ratio"] = wrappedMedian / bareMedian;
}
BENCHMARK(BM_PhysicsCourtAgainstBareBullet)->Unit(benchmark::kMicrosecond);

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
