#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/Program.h"
#include "data/catalogue/DataLoadError.h"

namespace quorvel {
namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

}  // namespace

Application::Application(CommandLine options) : options_(std::move(options)) {}

int Application::Run() {
  std::unique_ptr<Program> program;
  try {
    program = std::make_unique<Program>(options_);
  } catch (const DataLoadError& e) {
    std::fprintf(stderr, "quorvel: cannot start: %s\n", e.what());
    return 1;
  }
  // An interrupt ends the loop like a closed window, so the progress is still saved.
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  if (program->headless() && !options_.frames) {
    std::printf("quorvel: running headless until interrupted (Ctrl+C); --frames N stops after N frames\n");
    std::fflush(stdout);
  }
  if (std::string why = program->ProgressNotKeptReason(); !why.empty())
    std::fprintf(stderr, "quorvel: progress will not be kept: %s\n", why.c_str());
  const std::string recordsLost = program->RecordsNotKeptReason();
  if (!recordsLost.empty()) std::fprintf(stderr, "quorvel: progress will not be kept: %s\n", recordsLost.c_str());
  program->Start();
  // An endless headless run keeps game time in step with the clock instead of spinning a core;
  // a bounded run goes as fast as it can.
  bool paced = program->headless() && !options_.frames;
  auto next = std::chrono::steady_clock::now();
  int frame = 0;
  while (!interrupted && !program->QuitRequested() && (!options_.frames || frame < *options_.frames)) {
    program->Step();
    ++frame;
    if (paced) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  // A failed screenshot still lets the game quit and save; either failure fails the run.
  bool shot = options_.screenshot.empty() || program->SaveScreenshot(options_.screenshot);
  if (!shot) std::fprintf(stderr, "quorvel: could not write %s\n", options_.screenshot.c_str());
  bool saved = program->Quit();
  if (!saved) std::fprintf(stderr, "quorvel: progress could not be saved to %s\n", program->PrefsFile().c_str());
  std::printf("quorvel: ran %d frames%s\n", frame, program->headless() ? " headless" : "");
  if (!options_.screenshot.empty() && shot)
    std::printf("quorvel: screenshot written to %s\n", options_.screenshot.c_str());
  // Online records kept only in memory are lost now, as unsaved preferences would be.
  return shot && saved && recordsLost.empty() ? 0 : 1;
}

}  // namespace quorvel
