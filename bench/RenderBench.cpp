#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiImage.h"

namespace {

using namespace engine;

std::shared_ptr<Image> Picture(int w, int h, bool textLike) {
  auto image = std::make_shared<Image>(w, h, Color::white());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image->Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      // Text is mostly transparent with opaque strokes; icons are mostly opaque.
      p[3] = textLike ? ((x / 3 + y / 5) % 3 == 0 ? 255 : 0) : (x < 4 || y < 4 ? 128 : 255);
    }
  }
  return image;
}

// A crowded interface screen at design size, far heavier than any the game shows (the match's
// own interface is BM_MatchInterfaceFrame): 300 pictures of 96 × 96 pixels and 50 text lines of
// 240 × 40, over a cleared background, seen by the pixel-perfect camera.
void BM_InterfaceStressFrame(benchmark::State& state) {
  Engine engine;
  auto* render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<OffscreenBackend>(750, 1334)));
  GameObject* cam = GameObject::Create("ui");
  cam->transform().SetPosition({0, 0, -100});
  cam->AddComponent<InterfaceCamera>()->camera()->SetClearFlags(CameraClearFlags::SolidColor);
  Random::Seed(1);
  auto icon = Picture(96, 96, false), text = Picture(240, 40, true);
  for (int i = 0; i < 350; ++i) {
    bool isText = i >= 300;
    GameObject* o = GameObject::Create("quad");
    o->transform().SetPosition({Random::Range(-330.0f, 330.0f), Random::Range(-620.0f, 620.0f), 0});
    auto* image = o->AddComponent<UiImage>(isText ? Vector2{240, 40} : Vector2{96, 96});
    image->SetImage(isText ? text : icon);
  }
  for (auto _ : state) {
    render->Render();
    benchmark::DoNotOptimize(render->lastFrame().rgba.data());
  }
}
// Wall time, and the CPU of every render thread.
BENCHMARK(BM_InterfaceStressFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A match-like 3D view: a desk, ten lit outlined spheres and boxes, under the interface.
void BM_MeshFrame(benchmark::State& state) {
  Engine engine;
  auto* render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<OffscreenBackend>(750, 1334)));
  GameObject* cam = GameObject::Create("cam");
  cam->transform().SetPosition({0, 8, -8});
  cam->transform().LookAt({0, 0, 0});
  cam->AddComponent<Camera>();
  auto material = std::make_shared<Material>("m", Color::FromBytes(240, 180, 120));
  material->SetFloat("_Outline", 0.04f);
  auto add = [&](std::shared_ptr<Mesh> mesh, Vector3 at) {
    GameObject* o = GameObject::Create("mesh");
    o->transform().SetPosition(at);
    o->AddComponent<MeshFilter>(std::move(mesh));
    o->AddComponent<MeshRenderer>(material);
  };
  add(MeshPrimitives::Box({8, 0.5f, 10}), {0, -0.25f, 0});
  for (int i = 0; i < 10; ++i) add(i % 2 ? MeshPrimitives::Sphere(0.5f) : MeshPrimitives::Box(), {i - 4.5f, 0.5f, (i % 3) - 1.0f});
  for (auto _ : state) {
    render->Render();
    benchmark::DoNotOptimize(render->lastFrame().rgba.data());
  }
}
BENCHMARK(BM_MeshFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
