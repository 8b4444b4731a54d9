#pragma once
#include <functional>

#include "engine/device/AdvertSdk.h"
#include "title/ads/AdManager.h"

// AdManager's advert port on the device's advert SDK (the placeholder panel on the desktop,
// the scripted SDK in tests). Unit ids come from the advert settings.
class DeviceAdvertPort : public AdManager::AdvertPort {
 public:
  explicit DeviceAdvertPort(engine::AdvertSdk& sdk);
  ~DeviceAdvertPort() override;
  DeviceAdvertPort(const DeviceAdvertPort&) = delete;
  DeviceAdvertPort& operator=(const DeviceAdvertPort&) = delete;

  bool IsInitialized() const override;
  bool IsNetworkReachable() const override;
  void ShowBottomBanner(bool show) override;
  void HideMediumRectangle() override;
  bool IsRewardedVideoLoaded() const override;
  void ShowRewardedVideo(std::function<void(bool rewarded)> closed) override;

 private:
  void OnEvent(const engine::AdvertEvent& event);
  void FinishVideo();

  engine::AdvertSdk& sdk_;
  int subscription_ = 0;
  bool rewardEarned_ = false;
  std::function<void(bool)> videoClosed_;
};
