/*
 * Measures what one engine frame costs per live object, using objects whose component only
 * advances an angle.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { angle += engine::Time::DeltaTime() * 90.0f; }
  float angle = 0.0f;
};

// One frame with N live objects, each with a per-frame hook.
void BM_FrameStep(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
  // Steps once untimed, so first-frame work stays out of the figure.
  e.Step(1.0f / 60.0f);
  for (auto _ : state) e.Step(1.0f / 60.0f);
  // Inverts objects stepped per second: 1000 objects in 20 microseconds give 20 nanoseconds each.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
