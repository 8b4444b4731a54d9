/*
 * Measures two costs of the 2D interface: a whole frame of sprites and rich-text labels stepped
 * through the engine, and the layout of a single label. The two label benchmarks form a pair: one
 * sets the same text again in every iteration, the other changes it every time, so their
 * difference shows what an unchanged text saves. Each benchmark builds its own engine and scene
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"

namespace {

// One offscreen frame at the design size with 300 sprites and 50 labels.
void BM_SpriteFrame(benchmark::State& state) {
  engine::Engine engine;
  auto* render = engine.AddSystem(std::make_unique<engine::RenderSystem>(
      engine, std::make_unique<engine::OffscreenBackend>(750, 1334)));
  engine::GameObject::Create("InterfaceCamera")->AddComponent<engine::InterfaceCamera>();
  auto collection = engine::SpriteCollection::FromArt("bench", {"icon_star", "btn_ok", "dialog_frame", "num_5"});
  for (int i = 0; i < 300; ++i) {
    auto* o = engine::GameObject::Create("Sprite");
    // Fifteen columns by twenty rows: x runs from -330 to 328 and y from -600 to 540, inside the
    // 750 by 1334 frame. Sprite 16, for example, lands at x -283, y -540.
    o->transform().SetPosition({-330.0f + (i % 15) * 47.0f, -600.0f + (i / 15) * 60.0f, 0});
    auto* sprite = o->AddComponent<engine::Sprite>(collection, i % 4);
    sprite->SetScale({0.5f, 0.5f, 1});
  }
  for (int i = 0; i < 50; ++i) {
    auto* o = engine::GameObject::Create("Label");
    o->transform().SetPosition({-250.0f + (i % 5) * 125.0f, -600.0f + (i / 5) * 120.0f, 0});
    auto* label = o->AddComponent<engine::RichLabel>();
    label->SetFontSize(28);
    label->SetText("得点<color=#FFE648>" + std::to_string(i) + "</color>");
  }
  // One step before the loop keeps the work that only a first frame does out of the measured time.
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(render->lastFrame().rgba.data());
  }
}
BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMillisecond);

// Asking an unchanged label for its layout and preferred size.
void BM_CachedLabelLayout(benchmark::State& state) {
  engine::Engine engine;
  auto* label = engine::GameObject::Create("Label")->AddComponent<engine::RichLabel>();
  label->SetText("勝つと<size=48>150</size>ポイント！\n<color=#4A9EE6>がんばろう</color>");
  // The text is set twice and measured once up front, so even the first timed iteration repeats a
  // known text.
  label->SetText(label->text());
  benchmark::DoNotOptimize(label->preferredWidth());
  for (auto _ : state) {
    label->SetText("勝つと<size=48>150</size>ポイント！\n<color=#4A9EE6>がんばろう</color>");
    benchmark::DoNotOptimize(label->preferredWidth());
    benchmark::DoNotOptimize(label->preferredHeight());
  }
}
BENCHMARK(BM_CachedLabelLayout);

// Laying a label out afresh, for comparison.
void BM_LabelLayoutFromScratch(benchmark::State& state) {
  engine::Engine engine;
  auto* label = engine::GameObject::Create("Label")->AddComponent<engine::RichLabel>();
  int n = 0;
  for (auto _ : state) {
    // The last digit cycles from 0 to 9, so the text always differs from the one before it while
    // its length stays the same.
    label->SetText("勝つと<size=48>150</size>ポイント！" + std::to_string(n++ % 10));
    benchmark::DoNotOptimize(label->preferredWidth());
  }
}
BENCHMARK(BM_LabelLayoutFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace
