#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUORVEL_CALLGRIND 1
#endif

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceCamera.h"
#include "engine/render/RenderSystem.h"
#include "framework/screens/SceneManager.h"
#include "match_presentation/display/GameUiManager.h"

// Whole match frames as the program draws them. Every case reports wall time ("Time") and the
// CPU time of the whole process, every render thread included ("CPU"), per frame. The machine
// these run on is shared, so the figure to quote is the instruction count of one frame on one
// render thread: run BM_MatchFrameInstructions under callgrind, which then writes a profile of
// exactly its frames (see that case).
//
// A screenshot of the frame for comparing renderer changes: QUORVEL_MATCH_FRAME_PNG=shot.png
// writes the first frame drawn; bench/tools/FrameDiff.cpp compares two of them.

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The program headless on the match screen after a few seconds of play from a fixed seed (the
// same picture every run), its display showing a
// point's scoreboard.
struct MatchScreen {
  std::unique_ptr<quorvel::Program> program;

  MatchScreen() {
    std::string dir = (std::filesystem::temp_directory_path() / "quorvel-match-frame-bench").string();
    std::filesystem::remove_all(dir);
    program = std::make_unique<quorvel::Program>(quorvel::CommandLine::Parse({"--headless", "--seed", "1", "--data-dir", dir}));
    program->Start();
    engine::Engine& engine = program->engine();
    engine.StepFrames(400, kFrame);
    SceneManager::Instance()->NextScene(SceneManager::SceneType::MAIN_GAME);
    engine.StepFrames(400, kFrame);
    GameUiManager::Instance()->PlayAddScoreProduction(0, {3, 2});
    if (const char* shot = std::getenv("QUORVEL_MATCH_FRAME_PNG")) render().SaveScreenshot(shot);
  }

  engine::RenderSystem& render() { return *program->engine().GetSystem<engine::RenderSystem>(); }
};

// One screen for every case: a second program beside the first would share its singletons.
MatchScreen& Screen() {
  static MatchScreen screen;
  return screen;
}

// The screen is held still (no steps between frames), so every frame draws the same picture and
// the figure is the drawing alone.
void DrawMatchFrames(benchmark::State& state, int renderThreads) {
  MatchScreen& screen = Screen();
  engine::RenderSystem& render = screen.render();
  render.SetRenderThreads(renderThreads);
  render.CaptureFrame();  // starts the pool and warms the reused buffers
  for (auto _ : state) benchmark::DoNotOptimize(render.CaptureFrame().rgba.data());
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One whole match frame drawn at 750 x 1334: court, players, ball and interface, with the
// render threads the program starts.
void BM_MatchFrameWithInterface(benchmark::State& state) {
  DrawMatchFrames(state, engine::ThreadPool::DefaultThreadCount());
}
BENCHMARK(BM_MatchFrameWithInterface)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frame on one render thread: the work itself, whatever else the machine is doing.
void BM_MatchFrameOneRenderThread(benchmark::State& state) { DrawMatchFrames(state, 1); }
BENCHMARK(BM_MatchFrameOneRenderThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ten frames on one render thread, for counting instructions:
//   valgrind --tool=callgrind build/bench/quorvel_bench --benchmark_filter=BM_MatchFrameInstructions
// writes callgrind.out.<pid>.1 holding exactly these frames ("summary:" line / 10 = one frame);
// the set-up before them is left out of that file.
// The screen's frames on one render thread, the first drawn before callgrind's totals are
// zeroed; the rest dumped as `label`.
void CountFrames(benchmark::State& state, MatchScreen& screen, const char* label) {
  engine::RenderSystem& render = screen.render();
  render.SetRenderThreads(1);
  render.CaptureFrame();
#ifdef QUORVEL_CALLGRIND
  CALLGRIND_ZERO_STATS;
#endif
  for (auto _ : state) benchmark::DoNotOptimize(render.CaptureFrame().rgba.data());
#ifdef QUORVEL_CALLGRIND
  CALLGRIND_DUMP_STATS_AT(label);
#else
  (void)label;
#endif
}

void BM_MatchFrameInstructions(benchmark::State& state) { CountFrames(state, Screen(), "match frames"); }
BENCHMARK(BM_MatchFrameInstructions)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime()->MeasureProcessCPUTime();

// The match screen's interface alone, as the match shows it: the cameras that are not the
// interface's are switched off while it is drawn, so what is left is the scoreboard, gauges and
// buttons over a cleared screen.
void BM_MatchInterfaceFrame(benchmark::State& state) {
  MatchScreen& screen = Screen();
  engine::RenderSystem& render = screen.render();
  render.SetRenderThreads(engine::ThreadPool::DefaultThreadCount());
  std::vector<engine::Camera*> others;
  for (engine::Camera* camera : engine::Camera::CamerasOf(screen.program->engine())) {
    if (!camera->gameObject().GetComponent<engine::InterfaceCamera>()) others.push_back(camera);
  }
  for (engine::Camera* camera : others) camera->SetEnabled(false);
  render.CaptureFrame();
  for (auto _ : state) benchmark::DoNotOptimize(render.CaptureFrame().rgba.data());
  for (engine::Camera* camera : others) camera->SetEnabled(true);
  state.counters["cameras_off"] = static_cast<double>(others.size());
}
BENCHMARK(BM_MatchInterfaceFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A rally moment: the same screen two seconds on, the point's score panel gone, so the court and
// all twelve players show under the scoreboard, the controls and the advert band. Ten frames on
// one render thread, counted as BM_MatchFrameInstructions is (callgrind.out.<pid>.1 when run
// alone); QUORVEL_RALLY_FRAME_PNG=shot.png saves its picture. Registered last: it moves the
// shared screen on.
void BM_RallyFrameInstructions(benchmark::State& state) {
  MatchScreen& screen = Screen();
  static const bool movedOn = [&] {
    screen.program->engine().StepFrames(120, kFrame);
    if (const char* shot = std::getenv("QUORVEL_RALLY_FRAME_PNG")) screen.render().SaveScreenshot(shot);
    return true;
  }();
  benchmark::DoNotOptimize(movedOn);
  CountFrames(state, screen, "rally frames");
}
BENCHMARK(BM_RallyFrameInstructions)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
