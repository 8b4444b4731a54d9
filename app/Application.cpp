#include "app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/SdlEventPump.h"
#include "data/catalogue/DataLoadError.h"
#include "data/GameDataSetup.h"
#include "data/points/PointGetTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkSetup.h"
#include "match/screen/MatchSetup.h"
#include "title/ads/AdManager.h"
#include "title/ads/DeviceAdvertPort.h"
#include "title/ads/DeviceOfferwallPort.h"

namespace quorvel {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A window frame longer than this (a drag, a debugger stop) counts as this long.
constexpr float kLongestFrame = 0.1f;
constexpr int kDesignWidth = 750;
constexpr int kDesignHeight = 1334;

std::unique_ptr<engine::RenderBackend> MakeRenderBackend(bool headless) {
  if (!headless) {
    if (auto window = engine::SdlWindowBackend::Create({})) return window;
    std::fprintf(stderr, "quorvel: no window could be opened; running headless\n");
  }
  return std::make_unique<engine::OffscreenBackend>(kDesignWidth, kDesignHeight);
}

void ConnectAdverts(engine::DeviceServices& devices) {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  ads->SetPorts(std::make_shared<DeviceAdvertPort>(devices.advertSdk()),
                std::make_shared<DeviceOfferwallPort>(devices.offerwallSdk()));
  if (devices.placeholderAdverts())
    engine::AdvertPlaceholderView::Create(devices.placeholderAdverts(), devices.placeholderOfferwall());
}

}  // namespace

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
  // Sound files are optional (a missing clip plays silence), so their absence is not news.
  engine::Log::SetTagEnabled("Audio", false);
  bool headless = options_.headless || NoDisplay();
  std::shared_ptr<CatalogueData> gameData;
  try {
    gameData = GameDataSetup::LoadAll();
  } catch (const DataLoadError& e) {
    std::fprintf(stderr, "quorvel: cannot start: %s\n", e.what());
    return 1;
  }

  engine::SqlitePreferenceStore prefs(DataDir() + "/preferences.sqlite");
  engine::PreferenceStore::Scoped installedPrefs(prefs);
  engine::DesktopDeviceOptions deviceOptions;
  deviceOptions.appFolder = "quorvel";
  deviceOptions.headless = headless;
  auto devices = engine::DeviceServices::CreateDesktop(deviceOptions);

  engine::Engine engine;
  auto* render = engine.AddSystem(std::make_unique<engine::RenderSystem>(engine, MakeRenderBackend(headless)));
  bool windowed = dynamic_cast<engine::SdlWindowBackend*>(&render->backend()) != nullptr;
  if (windowed) engine.AddSystem(std::make_unique<SdlEventPump>(engine));
  auto* input = engine.AddSystem(std::make_unique<engine::Input>());
  input->SetScreenSize(kDesignWidth, kDesignHeight);
  engine.AddSystem(std::make_unique<engine::AudioSystem>(
      engine, windowed ? engine::AudioSystem::OpenDeviceOrRecording()
                       : std::make_unique<engine::RecordingAudioBackend>()));
  engine::TweenSystem::Of(engine);
  // The match ball flies and bounces on it.
  engine.AddSystem(std::make_unique<engine::PhysicsWorld>());

  MatchSetup::Register(engine);
  RegisterFrameworkScenes(engine, [gameData](engine::GameObject& main) {
    GameDataSetup::BuildManagers(main, std::move(*gameData));
  });
  RegisterPointGetTemplates(engine);
  engine.LoadSceneNow(kFirstSceneName);
  ConnectAdverts(*devices);

  int frame = 0;
  uint64_t last = SDL_GetPerformanceCounter();
  while (!engine.quitRequested() && (!options_.frames || frame < *options_.frames)) {
    float dt = kHeadlessFrame;
    if (windowed) {
      uint64_t now = SDL_GetPerformanceCounter();
      dt = std::min(kLongestFrame, static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency()));
      last = now;
    }
    engine.Step(dt);
    ++frame;
  }
  if (!options_.screenshot.empty() && !render->SaveScreenshot(options_.screenshot)) {
    std::fprintf(stderr, "quorvel: could not write %s\n", options_.screenshot.c_str());
    return 1;
  }
  engine.SendApplicationQuit();
  prefs.Save();
  std::printf("quorvel: ran %d frames%s\n", frame, headless ? " headless" : "");
  return 0;
}

}  // namespace quorvel
