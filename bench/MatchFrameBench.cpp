#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/screens/SceneManager.h"
#include "match/field/FieldManager.h"
#include "match_presentation/display/GameUiManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The program headless on the match screen, its display showing a point's scoreboard, and 14
// outlined capsules standing in for the players until the player character joins the match.
struct MatchScreen {
  std::unique_ptr<quorvel::Program> program;

  MatchScreen() {
    std::string dir = (std::filesystem::temp_directory_path() / "quorvel-match-frame-bench").string();
    std::filesystem::remove_all(dir);
    program = std::make_unique<quorvel::Program>(quorvel::CommandLine::Parse({"--headless", "--data-dir", dir}));
    program->Start();
    engine::Engine& engine = program->engine();
    engine.StepFrames(400, kFrame);
    SceneManager::Instance()->NextScene(SceneManager::SceneType::MAIN_GAME);
    engine.StepFrames(400, kFrame);
    AddPlayers();
    GameUiManager::Instance()->PlayAddScoreProduction(0, {3, 2});
  }

  void AddPlayers() {
    auto field = FieldManager::Instance();
    if (!field || !field->objAnchor) return;
    auto mesh = engine::MeshPrimitives::Capsule(0.35f, 1.6f, 12);
    for (int i = 0; i < 14; ++i) {
      engine::GameObject* player = engine::GameObject::Create("Player" + std::to_string(i), field->objAnchor.get());
      player->SetLayer(field->objAnchor->layer());
      float x = -3.0f + (i % 7);
      float z = i < 7 ? -4.0f - (i % 2) * 3.0f : 4.0f + (i % 2) * 3.0f;
      player->transform().SetLocalPosition({x, 0.8f, z});
      player->AddComponent<engine::MeshFilter>(mesh);
      auto material = std::make_shared<engine::Material>("Player", i < 7 ? engine::Color(0.2f, 0.4f, 0.9f) : engine::Color(0.9f, 0.3f, 0.3f));
      material->SetFloat("_Outline", 0.04f);
      player->AddComponent<engine::MeshRenderer>(material);
    }
  }
};

// One screen for every case: a second program beside the first would share its singletons.
MatchScreen& Screen() {
  static MatchScreen screen;
  return screen;
}

void DrawMatchFrames(benchmark::State& state, int renderThreads) {
  MatchScreen& screen = Screen();
  engine::RenderSystem* render = screen.program->engine().GetSystem<engine::RenderSystem>();
  render->SetRenderThreads(renderThreads);
  for (auto _ : state) {
    screen.program->engine().StepFrames(1, kFrame);
    benchmark::DoNotOptimize(render->CaptureFrame());
  }
}

// One whole match frame drawn at 750 x 1334: court, players, ball and interface, with the
// render threads the program starts.
void BM_MatchFrameWithInterface(benchmark::State& state) {
  DrawMatchFrames(state, engine::ThreadPool::DefaultThreadCount());
}
BENCHMARK(BM_MatchFrameWithInterface)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame on one render thread: the work itself, whatever else the machine is doing.
void BM_MatchFrameOneRenderThread(benchmark::State& state) { DrawMatchFrames(state, 1); }
BENCHMARK(BM_MatchFrameOneRenderThread)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
