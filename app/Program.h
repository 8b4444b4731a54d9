#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class DataStore;
class DeviceServices;
class Engine;
class Input;
class RenderSystem;
}  // namespace engine

namespace quorvel {

struct ProgramData;

// The whole program as main() builds it, in one place that the tests use too: the game's data
// read and checked, the preference store, the device services, the engine with every system
// (window or headless rendering, input, physics, sound, tweens), the framework's scenes with the
// game's residents (the advert manager and the backend client join the splash), every template
// and seam. Nothing is added anywhere else.
class Program {
 public:
  // Throws DataLoadError, naming the file, when a catalogue, name list or the allowed-character
  // set cannot be used.
  explicit Program(const CommandLine& options);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The screen: the 750 × 1334 design frame with the bottom banner's strip below it, so that
  // the game and the banner share the screen without overlap. Screen points are pixels from
  // the bottom-left, so the design frame's bottom edge is at y = BannerStrip().
  static constexpr int kScreenWidth = 750;
  static int BannerStrip();
  static int ScreenHeight();

  // Opens the splash; the first frame follows with the next Step.
  void Start();
  // One frame: 1/60 s headless; in a window the time measured since the last frame, paced to
  // the target frame rate.
  void Step();
  bool QuitRequested() const;
  // Draws the scene as it stands into a PNG; false when it cannot be written.
  bool SaveScreenshot(const std::string& path);
  // The application-quit step, then the preference store made durable; false when that fails.
  bool Quit();
  // Why saved progress cannot be kept (an unusable folder, a read-only file); empty when it can.
  std::string ProgressNotKeptReason() const { return prefs_->NotKeptReason(); }
  // Why the online records (the embedded data store) cannot be kept; empty when they can.
  std::string RecordsNotKeptReason() const;
  const std::string& PrefsFile() const { return prefsFile_; }

  bool headless() const { return headless_; }
  bool windowed() const { return windowed_; }
  engine::Engine& engine() { return *engine_; }
  engine::Input& input() { return *input_; }
  engine::DeviceServices& devices() { return *devices_; }
  engine::DataStore& dataStore() { return *dataStore_; }

 private:
  void AddSystems();
  void RegisterGame();
  float FrameTime();

  bool headless_ = false;
  bool windowed_ = false;
  bool debug_ = false;
  std::unique_ptr<ProgramData> data_;
  std::string prefsFile_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  std::unique_ptr<engine::PreferenceStore::Scoped> installedPrefs_;
  std::unique_ptr<engine::DeviceServices> devices_;
  std::unique_ptr<engine::DataStore> dataStore_;
  std::unique_ptr<engine::Engine> engine_;
  engine::RenderSystem* render_ = nullptr;
  engine::Input* input_ = nullptr;
  unsigned long long lastCounter_ = 0;
};

}  // namespace quorvel
