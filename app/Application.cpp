#include "app/Application.h"

#include <cstdlib>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quorvel {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}

Application::Application(CommandLine options) : options_(std::move(options)) {}

bool Application::NoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "dummy") return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return !(x && *x) && !(wayland && *wayland);
}

int Application::Run() {
  if (options_.seed) engine::Random::Seed(*options_.seed);
  bool headless = options_.headless || NoDisplay();
  engine::Engine engine;
  int frame = 0;
  while (!engine.quitRequested() && (!options_.frames || frame < *options_.frames)) {
    engine.Step(kHeadlessFrame);
    ++frame;
  }
  engine.SendApplicationQuit();
  std::printf("quorvel: ran %d frames%s\n", frame, headless ? " headless" : "");
  return 0;
}

}  // namespace quorvel
