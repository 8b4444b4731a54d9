#include "app/Application.h"

#include <cstdlib>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/FrameworkSetup.h"

namespace quorvel {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}

Application::Application(CommandLine options) : options_(std::move(options)) {}

std::string Application::DataDir() const {
  if (!options_.dataDir.empty()) return options_.dataDir;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/quorvel";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/quorvel";
}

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
  engine::SqlitePreferenceStore prefs(DataDir() + "/preferences.sqlite");
  engine::PreferenceStore::Scoped installedPrefs(prefs);
  engine::Engine engine;
  engine.AddSystem(std::make_unique<engine::Input>());
  RegisterFrameworkScenes(engine);
  engine.LoadSceneNow(kFirstSceneName);
  int frame = 0;
  while (!engine.quitRequested() && (!options_.frames || frame < *options_.frames)) {
    engine.Step(kHeadlessFrame);
    ++frame;
  }
  engine.SendApplicationQuit();
  prefs.Save();
  std::printf("quorvel: ran %d frames%s\n", frame, headless ? " headless" : "");
  return 0;
}

}  // namespace quorvel
