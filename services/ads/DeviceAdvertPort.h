#pragma once
#include "engine/device/AdvertSdk.h"
#include "services/ads/AdManager.h"

// AdManager's advert port on the device's advert SDK (the placeholder panel on the desktop,
// the scripted SDK in tests). Unit, spot and zone ids come from the advert settings; the video
// advert SDK's adverts are the rewarded ones of the video zone.
class DeviceAdvertPort : public AdManager::AdvertPort {
 public:
  explicit DeviceAdvertPort(engine::AdvertSdk& sdk);
  ~DeviceAdvertPort() override;
  DeviceAdvertPort(const DeviceAdvertPort&) = delete;
  DeviceAdvertPort& operator=(const DeviceAdvertPort&) = delete;

  void Start(Listener listener) override;
  void SetUpUnits() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void LoadRewardedVideo() override;
  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo() override;
  void ShowBottomBanner(bool show) override;
  int ShowMediumRectangle(bool top) override;
  void SetMediumRectangleVisible(int viewId, bool visible) override;
  void ShowTextPopUp() override;
  void ShowFullScreenSpot(int index) override;
  bool IsVideoNetworkReady() const override;
  void ShowVideoNetworkAd() override;

  // Which advert an event is about.
  static AdManager::AdUnit Classify(const engine::AdvertEvent& event, const engine::AdvertSettings& settings);

 private:
  void OnEvent(const engine::AdvertEvent& event);

  engine::AdvertSdk& sdk_;
  int subscription_ = 0;
  Listener listener_;
};
