#include "app/Program.h"
#include "engine/core/BuildPaths.h"

#include <SDL_timer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/AdvertTapRouter.h"
#include "app/SdlEventPump.h"
#include "backend/BackendSetup.h"
#include "backend/CloudNetwork.h"
#include "backend/RivalPopulation.h"
#include "backend/cloud/CloudDataStore.h"
#include "data/GameDataSetup.h"
#include "services/points/PointGetTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/datastore/DataStore.h"
#include "engine/datastore/DataStoreSystem.h"
#include "engine/device/AdvertPlaceholderLayout.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkSetup.h"
#include "framework/dialogs/ToastManager.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/screens/GlobalCameraManager.h"
#include "gacha/GachaSetup.h"
#include "match_screen/MatchSetup.h"
#include "online/OnlineScreenSetup.h"
#include "setup/MatchSetupTemplates.h"
#include "setup/SchoolEditScreens.h"
#include "title/TitleSetup.h"
#include "services/ads/AdManager.h"
#include "services/ads/DeviceAdvertPort.h"
#include "services/ads/DeviceOfferwallPort.h"
#include "title/screen/TitleScreenSetup.h"
#include "tournament/TournamentSetup.h"

namespace quorvel {

// What is read and checked before the first frame.
struct ProgramData {
  std::shared_ptr<CatalogueData> catalogue;
  std::shared_ptr<const HouseAdCatalogue> houseAds;
  std::string customFont;
};

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A window frame longer than this (a drag, a debugger stop) counts as this long.
constexpr float kLongestFrame = 0.1f;
constexpr int kDesignHeight = 1334;
constexpr const char* kLinkFailedText = "リンクを開けませんでした";

std::string DataDir(const CommandLine& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/quorvel";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/quorvel";
}

// QUORVEL_ART_CACHE names a shared picture folder (the test suite gives all its programs one).
std::string ArtCacheDir(const CommandLine& options) {
  const char* shared = std::getenv("QUORVEL_ART_CACHE");
  if (shared && *shared) return shared;
  return DataDir(options) + "/art-cache";
}

// QUORVEL_SOUND_CACHE names the folder synthesised sounds are kept in (the build bakes them there).
std::string SoundCacheDir(const CommandLine& options) {
  const char* shared = std::getenv("QUORVEL_SOUND_CACHE");
  if (shared && *shared) return shared;
  return DataDir(options) + "/sound-cache";
}

bool NoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "dummy") return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return !(x && *x) && !(wayland && *wayland);
}

// Headless, only the frames a screenshot asks for are drawn.
std::unique_ptr<engine::RenderBackend> MakeRenderBackend(bool headless) {
  if (!headless) {
    engine::SdlWindowBackend::Options window;
    window.screenWidth = quorvel::Program::kScreenWidth;
    window.screenHeight = quorvel::Program::ScreenHeight();
    if (auto backend = engine::SdlWindowBackend::Create(window)) return backend;
    std::fprintf(stderr, "quorvel: no window could be opened; running headless\n");
  }
  return std::make_unique<engine::NullBackend>(quorvel::Program::kScreenWidth, quorvel::Program::ScreenHeight());
}

// The sound drivers report a missing device as pages of their own errors on stderr; the player
// gets one line instead.
std::unique_ptr<engine::SdlMixerBackend> OpenSoundDeviceQuietly() {
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  auto device = engine::SdlMixerBackend::Open();
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  if (null >= 0) close(null);
  return device;
}

std::unique_ptr<engine::AudioBackend> MakeAudioBackend(bool windowed) {
  if (windowed) {
    if (auto device = OpenSoundDeviceQuietly()) return device;
    std::fprintf(stderr, "quorvel: no sound device; the game runs silent\n");
  }
  return std::make_unique<engine::RecordingAudioBackend>();
}

std::unique_ptr<ProgramData> LoadData() {
  auto data = std::make_unique<ProgramData>();
  data->catalogue = GameDataSetup::LoadAll();
  data->houseAds = TitleSetup::LoadData();
  data->customFont = GameDataSetup::LoadCustomFont(CutomCharacterList::DefaultCustomFontPath());
  return data;
}

// Both mark themselves to survive scene loads; a second copy removes itself.
void AddSplashResidents(engine::GameObject& splash) {
  TitleSetup::AddSplashResidents(splash);
  engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
}

// The advert placeholders draw through a camera of their own over the whole screen: the game's
// cameras keep to the design frame, and the bottom banner sits in the strip below it.
constexpr int kAdvertLayer = 31;

void AddAdvertCamera(engine::GameObject& view) {
  view.SetLayer(kAdvertLayer);
  auto* object = engine::GameObject::Create("AdvertCamera");
  object->engine().DontDestroyOnLoad(object);
  object->transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(static_cast<float>(quorvel::Program::ScreenHeight()) * 0.5f);
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetCullingMask(1u << kAdvertLayer);
  camera->SetDepth(1000.0f);
}

// The advert manager starts the SDKs at its first frame; the desktop draws their placeholders.
void ConnectAdverts(engine::DeviceServices& devices) {
  if (!devices.placeholderAdverts()) return;
  auto* view = engine::AdvertPlaceholderView::Create(devices.placeholderAdverts(), devices.placeholderOfferwall());
  // Without its word a placeholder reads as missing art rather than as an advert.
  view->SetLabelImage(engine::ArtLibrary::Default().Picture("text_advert_label"));
  AddAdvertCamera(view->gameObject());
}

}  // namespace

int Program::BannerStrip() {
  return static_cast<int>(engine::AdvertPlaceholderLayout::BannerHeight(static_cast<float>(kScreenWidth)));
}

int Program::ScreenHeight() { return kDesignHeight + BannerStrip(); }

Program::Program(const CommandLine& options) {
  GlobalCameraManager::SetBannerHeight(static_cast<float>(BannerStrip()));
  if (options.seed) engine::Random::Seed(*options.seed);
  // Sound files are optional (a missing clip plays silence), so their absence is not news.
  engine::Log::SetTagEnabled("Audio", false);
  headless_ = options.headless || NoDisplay();
  debug_ = options.debug;
  data_ = LoadData();
  // Generated art is painted once per install, not once per start.
  engine::ArtLibrary::Default().SetCacheDirectory(ArtCacheDir(options));
  // The start's pictures, painted by the build; what is not there is read from the cache or painted.
  engine::ArtLibrary::Default().SetBakedDirectory(std::string(engine::BuildPaths::BinaryDir()) + "/art-baked");
  prefsFile_ = DataDir(options) + "/preferences.sqlite";
  prefs_ = std::make_unique<engine::SqlitePreferenceStore>(prefsFile_);
  installedPrefs_ = std::make_unique<engine::PreferenceStore::Scoped>(*prefs_);
  engine::DesktopDeviceOptions deviceOptions;
  deviceOptions.appFolder = "quorvel";
  deviceOptions.headless = headless_;
  deviceOptions.advertSettingsFile = std::string(engine::BuildPaths::AssetDir()) + "/data/adverts.json";
  devices_ = engine::DeviceServices::CreateDesktop(deviceOptions);
  // A link button that cannot reach a browser says so instead of doing nothing: on screen and on
  // stderr (the link itself may come from data the game did not write, so it is not echoed).
  devices_->urlOpener().SetFailureListener([](std::string_view) {
    std::fprintf(stderr, "quorvel: a link could not be opened on this desktop\n");
    if (auto toast = ToastManager::Instance()) toast->ShowToast(kLinkFailedText);
  });
  // The embedded store unless the data folder's datastore.json or the environment names a server.
  dataStore_ = MakeCloudDataStore(engine::DataStoreSettings::Load(DataDir(options) + "/datastore.json"), DataDir(options));
  engine::DataStore::Install(dataStore_.get());
  engine_ = std::make_unique<engine::Engine>();
  AddSystems();
  // The effects are synthesised once per install, and read from what the build made first.
  engine::AudioSystem::Of(*engine_).clips().KeepSynthsIn(std::string(engine::BuildPaths::BinaryDir()) + "/sound-baked",
                                                         SoundCacheDir(options));
  RegisterGame();
}

Program::~Program() {
  GlobalCameraManager::SetBannerHeight(0.0f);
  if (engine::DataStore::Current() == dataStore_.get()) engine::DataStore::Install(nullptr);
}

void Program::AddSystems() {
  engine::Engine& engine = *engine_;
  render_ = engine.AddSystem(std::make_unique<engine::RenderSystem>(engine, MakeRenderBackend(headless_)));
  windowed_ = dynamic_cast<engine::SdlWindowBackend*>(&render_->backend()) != nullptr;
  headless_ = !windowed_;
  if (windowed_) engine.AddSystem(std::make_unique<SdlEventPump>(engine));
  engine.AddSystem(std::make_unique<engine::DataStoreSystem>(dataStore_.get()));
  input_ = engine.AddSystem(std::make_unique<engine::Input>());
  input_->SetScreenSize(kScreenWidth, ScreenHeight());
  engine.AddSystem(std::make_unique<AdvertTapRouter>(engine, *input_));
  engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine.AddSystem(std::make_unique<engine::AudioSystem>(engine, MakeAudioBackend(windowed_)));
  engine::TweenSystem::Of(engine);
}

void Program::RegisterGame() {
  engine::Engine& engine = *engine_;
  AdManager::InstallHooks();
  TitleSetup::InstallHooks();
  GameDataSetup::InstallHooks();
  MatchSetup::Register(engine);
  RegisterMatchSetupTemplates(engine);
  TitleScreenSetup::Register(engine);
  BackendSetup::Register(engine);
  OnlineScreenSetup::Register(engine);
  FrameworkScenes scenes;
  scenes.customFont = data_->customFont;
  scenes.debug = debug_;
  scenes.fillSplash = AddSplashResidents;
  scenes.fillMain = [catalogue = data_->catalogue, houseAds = data_->houseAds, store = dataStore_.get()](
                        engine::GameObject& main) {
    GameDataSetup::BuildManagers(main, std::move(*catalogue));
    // A new embedded store gets its generated rival schools, drawn from the catalogues, at its
    // first request that reads schools: the start to the title makes none.
    RivalPopulation::SeedWhenNeeded(*store);
    TitleSetup::BuildResidents(main, *houseAds);
    BackendSetup::BuildResidents(main);
  };
  RegisterSchoolEditScreens(engine);
  GachaSetup::Register(engine);
  RegisterFrameworkScenes(engine, std::move(scenes));
  RegisterPointGetTemplates(engine);
  TournamentSetup::Register(engine);
}

void Program::Start() {
  engine_->LoadSceneNow(kFirstSceneName);
  ConnectAdverts(*devices_);
  lastCounter_ = SDL_GetPerformanceCounter();
}

float Program::FrameTime() {
  if (!windowed_) return kHeadlessFrame;
  // Vertical sync is off: the frame waits out the rest of its share of the target frame rate.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = 1.0 / std::max(1, engine::Time::TargetFrameRate());
  double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
  if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
  uint64_t now = SDL_GetPerformanceCounter();
  float dt = std::min(kLongestFrame, static_cast<float>(static_cast<double>(now - lastCounter_) / frequency));
  lastCounter_ = now;
  return dt;
}

void Program::Step() { engine_->Step(FrameTime()); }

bool Program::QuitRequested() const { return engine_->quitRequested(); }

bool Program::SaveScreenshot(const std::string& path) { return render_->SaveScreenshot(path); }

std::string Program::RecordsNotKeptReason() const { return dataStore_->NotKeptReason(); }

bool Program::Quit() {
  engine_->SendApplicationQuit();
  return prefs_->Save();
}

}  // namespace quorvel
