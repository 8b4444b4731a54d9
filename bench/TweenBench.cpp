/*
 * Times one pass of the tween system while none of its tweens comes to an end. Four kinds of tween
 * go on each of 250 objects, 1,000 in total, and the loop then calls the tween system directly,
 * without stepping the rest of the engine.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace {

// One tween pass over 1,000 running tweens of mixed kinds (goal: well under 200 µs).
void BM_TweenPassOf1000(benchmark::State& state) {
  engine::Engine engine;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(engine);
  float sink = 0.0f;
  for (int i = 0; i < 250; ++i) {
    engine::GameObject* o = engine::GameObject::Create("o");
    // At a sixtieth per pass, a duration of 1e6 needs about 60 million passes to finish.
    tweens.MoveTo(*o, {1, 2, 3}).Time(1e6f).Local().Ease(engine::EaseType::easeOutBack);
    tweens.ScaleTo(*o, {2, 2, 1}, engine::Axes::XY).Time(1e6f).Loop(engine::LoopType::PingPong);
    tweens.RotateBy(*o, {0, 0, 360}, engine::Axes::Z).Time(1e6f).Ease(engine::EaseType::linear);
    tweens.ValueTo(o, 0.0f, 1.0f, [&sink](float v) { sink += v; }).Time(1e6f);
  }
  for (auto _ : state) {
    tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["tweens"] = tweens.Count();
}
BENCHMARK(BM_TweenPassOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace
