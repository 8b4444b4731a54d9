#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/device/AdvertSdk.h"
#include "engine/device/AdvertSettings.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/OfferwallSdk.h"
#include "engine/device/PicturesFolder.h"
#include "engine/device/ScreenSleep.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/StoragePermission.h"
#include "engine/device/TrackingPrompt.h"
#include "engine/device/UrlOpener.h"

namespace engine {

class PlaceholderAdvertSdk;
class PlaceholderOfferwallSdk;

struct DesktopDeviceOptions {
  std::string appFolder = "game";  // the pictures sub-folder and data folder's name
  bool headless = false;           // links are recorded, not opened
  std::string advertSettingsFile;  // optional JSON file, then the ADVERT_ environment
};

// The one place the game asks for what the device provides. A new registry holds the tests'
// forms (recording and scripted: nothing leaves the process, no picture folder) and becomes
// current until it is destroyed; CreateDesktop holds the desktop forms. Without any registry,
// Current() is a process-wide one with the tests' forms, so headless code never finds none.
class DeviceServices {
 public:
  DeviceServices();
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  static DeviceServices& Current();
  // The desktop forms: the browser, the clipboard for sharing, the user's pictures folder,
  // placeholder adverts and offerwall. It becomes current.
  static std::unique_ptr<DeviceServices> CreateDesktop(const DesktopDeviceOptions& options);

  UrlOpener& urlOpener() { return *urlOpener_; }
  ShareSheet& shareSheet() { return *shareSheet_; }
  StoragePermission& storagePermission() { return *storagePermission_; }
  PicturesFolder& picturesFolder() { return *picturesFolder_; }
  NetworkReachability& reachability() { return *reachability_; }
  DeviceInfo& deviceInfo() { return *deviceInfo_; }
  ScreenSleep& screenSleep() { return *screenSleep_; }
  TrackingPrompt& trackingPrompt() { return *trackingPrompt_; }
  AdvertSdk& advertSdk() { return *advertSdk_; }
  OfferwallSdk& offerwallSdk() { return *offerwallSdk_; }
  const AdvertSettings& advertSettings() const { return advertSettings_; }
  void SetAdvertSettings(AdvertSettings settings) { advertSettings_ = std::move(settings); }

  // Replaces the service of T's kind and returns the new one, typed, for the test to drive.
  template <class T>
  T* Install(std::unique_ptr<T> service);

  // The placeholder SDKs when they are the ones installed, for drawing them.
  PlaceholderAdvertSdk* placeholderAdverts() const;
  PlaceholderOfferwallSdk* placeholderOfferwall() const;

 private:
  struct FallbackTag {};
  explicit DeviceServices(FallbackTag);
  void InstallTestForms();

  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<ShareSheet> shareSheet_;
  std::unique_ptr<StoragePermission> storagePermission_;
  std::unique_ptr<PicturesFolder> picturesFolder_;
  std::unique_ptr<NetworkReachability> reachability_;
  std::unique_ptr<DeviceInfo> deviceInfo_;
  std::unique_ptr<ScreenSleep> screenSleep_;
  std::unique_ptr<TrackingPrompt> trackingPrompt_;
  std::unique_ptr<AdvertSdk> advertSdk_;
  std::unique_ptr<OfferwallSdk> offerwallSdk_;
  AdvertSettings advertSettings_;
  DeviceServices* previous_ = nullptr;
  bool registered_ = false;
};

template <class T>
T* DeviceServices::Install(std::unique_ptr<T> service) {
  T* raw = service.get();
  if constexpr (std::is_base_of_v<UrlOpener, T>) {
    urlOpener_ = std::move(service);
  } else if constexpr (std::is_base_of_v<ShareSheet, T>) {
    shareSheet_ = std::move(service);
  } else if constexpr (std::is_base_of_v<StoragePermission, T>) {
    storagePermission_ = std::move(service);
  } else if constexpr (std::is_base_of_v<PicturesFolder, T>) {
    picturesFolder_ = std::move(service);
  } else if constexpr (std::is_base_of_v<NetworkReachability, T>) {
    reachability_ = std::move(service);
  } else if constexpr (std::is_base_of_v<DeviceInfo, T>) {
    deviceInfo_ = std::move(service);
  } else if constexpr (std::is_base_of_v<ScreenSleep, T>) {
    screenSleep_ = std::move(service);
  } else if constexpr (std::is_base_of_v<TrackingPrompt, T>) {
    trackingPrompt_ = std::move(service);
  } else if constexpr (std::is_base_of_v<AdvertSdk, T>) {
    advertSdk_ = std::move(service);
  } else if constexpr (std::is_base_of_v<OfferwallSdk, T>) {
    offerwallSdk_ = std::move(service);
  } else {
    static_assert(!sizeof(T), "not a device service");
  }
  return raw;
}

}  // namespace engine
