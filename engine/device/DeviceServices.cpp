/*
 * Holds one set of device services and tracks which set is current. Each public construction fills
 * every slot with a test form and makes the set current; CreateDesktop then installs desktop forms
 * over most of them and loads the advert settings. Sets nest like a stack: each remembers the one
 * before it and puts it back when destroyed, so destroy them in reverse order of creation.
 */
#include "engine/device/DeviceServices.h"

#include "engine/device/DesktopScreenSleep.h"
#include "engine/device/DesktopShareSheet.h"
#include "engine/device/DesktopStoragePermission.h"
#include "engine/device/DesktopTrackingPrompt.h"
#include "engine/device/DesktopUrlOpener.h"
#include "engine/device/FilePicturesFolder.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/device/PlaceholderOfferwallSdk.h"
#include "engine/device/RecordingScreenSleep.h"
#include "engine/device/RecordingShareSheet.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/ScriptedAdvertSdk.h"
#include "engine/device/ScriptedOfferwallSdk.h"
#include "engine/device/ScriptedStoragePermission.h"
#include "engine/device/ScriptedTrackingPrompt.h"
#include "engine/device/SettableDeviceInfo.h"
#include "engine/device/SettableNetworkReachability.h"

namespace engine {
namespace {

DeviceServices* gCurrent = nullptr;

}  // namespace

DeviceServices::DeviceServices() : previous_(gCurrent), registered_(true) {
  InstallTestForms();
  gCurrent = this;
}

// Leaves gCurrent alone, so the fallback never becomes the current set and a set created later
// takes over in Current.
DeviceServices::DeviceServices(FallbackTag) { InstallTestForms(); }

DeviceServices::~DeviceServices() {
  // A set that is no longer current must not displace the newer one.
  if (registered_ && gCurrent == this) gCurrent = previous_;
}

void DeviceServices::InstallTestForms() {
  Install(std::make_unique<RecordingUrlOpener>());
  Install(std::make_unique<RecordingShareSheet>());
  // Install returns the installed object, so it can be set up in the same statement.
  Install(std::make_unique<ScriptedStoragePermission>(PermissionStatus::Granted))->SetAutomaticAnswer(true);
  Install(std::make_unique<FilePicturesFolder>(""));
  Install(std::make_unique<SettableNetworkReachability>());
  Install(std::make_unique<SettableDeviceInfo>());
  Install(std::make_unique<RecordingScreenSleep>());
  Install(std::make_unique<ScriptedTrackingPrompt>());
  Install(std::make_unique<ScriptedAdvertSdk>());
  Install(std::make_unique<ScriptedOfferwallSdk>());
}

DeviceServices& DeviceServices::Current() {
  if (gCurrent) return *gCurrent;
  static DeviceServices fallback{FallbackTag{}};
  return fallback;
}

std::unique_ptr<DeviceServices> DeviceServices::CreateDesktop(const DesktopDeviceOptions& options) {
  auto services = std::make_unique<DeviceServices>();
  // A headless run keeps the recording opener, so no browser is started.
  if (!options.headless) services->Install(std::make_unique<DesktopUrlOpener>());
  services->Install(std::make_unique<DesktopShareSheet>());
  services->Install(std::make_unique<DesktopStoragePermission>());
  services->Install(std::make_unique<FilePicturesFolder>(FilePicturesFolder::DesktopDirectory(options.appFolder)));
  // The desktop build reports itself as Android, so LoadFile below reads the "android" section of
  // the settings. This line must therefore stay ahead of that call.
  services->Install(std::make_unique<SettableDeviceInfo>(Platform::Android, SettableDeviceInfo::SystemLanguage()));
  services->Install(std::make_unique<DesktopScreenSleep>());
  services->Install(std::make_unique<DesktopTrackingPrompt>());
  services->Install(std::make_unique<PlaceholderAdvertSdk>());
  services->Install(std::make_unique<PlaceholderOfferwallSdk>());
  AdvertSettings settings;
  if (!options.advertSettingsFile.empty()) {
    settings = AdvertSettings::LoadFile(options.advertSettingsFile, services->deviceInfo().platform());
  }
  // Runs with or without a file, and after it, so that variables win.
  settings.ApplyEnvironment();
  services->SetAdvertSettings(std::move(settings));
  return services;
}

PlaceholderAdvertSdk* DeviceServices::placeholderAdverts() const {
  // Gives null when another kind of advert SDK is installed, such as the scripted test form.
  return dynamic_cast<PlaceholderAdvertSdk*>(advertSdk_.get());
}

PlaceholderOfferwallSdk* DeviceServices::placeholderOfferwall() const {
  return dynamic_cast<PlaceholderOfferwallSdk*>(offerwallSdk_.get());
}

}  // namespace engine
