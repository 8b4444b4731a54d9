#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/screens/SceneManager.h"

// The advert manager: banners, native advert panels, rewarded videos and the offerwall,
// reached through its own static `instance`. It lives from the splash scene on and survives
// every scene load. The advert and offerwall SDKs are reached through two small ports.
class AdManager : public engine::Component {
 public:
  enum class BANNER_POS { BOTTOM = 0, MIDDLE = 1, TOP = 2 };
  using CompleteVideoAdCallBack = std::function<void(bool _success)>;

  // What the advert SDKs offer the game.
  class AdvertPort {
   public:
    virtual ~AdvertPort() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void ShowBottomBanner(bool show) = 0;
    virtual void HideMediumRectangle() = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    // Shows the video; `closed` gets true when the reward was earned.
    virtual void ShowRewardedVideo(std::function<void(bool rewarded)> closed) = 0;
  };

  // What the offerwall SDK offers: its placement and the virtual-currency balance.
  class OfferwallPort {
   public:
    virtual ~OfferwallPort() = default;
    virtual bool IsConnected() const = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowPlacement() = 0;
    // `answer` gets (true, balance) or (false, 0) on failure; it may never be called.
    virtual void RequestBalance(std::function<void(bool ok, int balance)> answer) = 0;
    // `confirmed` gets true once the amount has been taken off the balance.
    virtual void Spend(int amount, std::function<void(bool ok)> confirmed) = 0;
  };

  static constexpr int kNativeAdPanelCount = 3;
  static constexpr float kVideoSpacingSeconds = 60.0f;
  static constexpr float kMusicVolumeAfterVideo = 0.75f;
  // A balance or spend that is not answered in this many real seconds is given up, uncredited.
  static constexpr float kOfferwallAnswerTimeout = 30.0f;

  static inline engine::Ref<AdManager> instance;

  void Awake() override;
  void OnDestroy() override;

  void SetPorts(std::shared_ptr<AdvertPort> adverts, std::shared_ptr<OfferwallPort> offerwall);
  // 1 once the first positive offerwall balance of the installation has been spent ungranted.
  static constexpr const char* PREF_OFFERWALL_POINT_IGNORE = "PREF_OFFERWALL_POINT_IGNORE";

  void ShowBanner(BANNER_POS _pos, bool _show);
  // True once a match screen was shown in this run; interstitials wait for it.
  bool IsPlayedAnyMode() const { return isPlayedAnyMode; }
  void SetPlayedAnyMode(bool _played);
  void RequestNativeAd(int _no);
  void ShowNativeAd(int _no, bool _show = true);
  bool IsNativeAdShowing(int _no) const;
  bool IsCanPlayVideoAds(bool limitless) const;
  void PlayVideoAds(CompleteVideoAdCallBack callBack, bool limitless);
  void ShowOfferWall();
  void GetRewardPoint(std::function<void(int _point)> method);
  bool IsRewardRequestPending() const { return mRewardPending; }

  // The native advert panel's layer handler: it does nothing.
  void NativeAdLayerEnd(SceneManager::LayerCloseType _closeType);

 private:
  bool AdvertsReady() const;
  void HidePanelZeroWithLayer();
  void OnVideoClosed(bool rewarded);
  void OnBalance(uint64_t request, bool ok, int balance);
  void OnSpend(uint64_t request, int amount, bool ok, const std::function<void(int)>& method);
  void EndRewardRequest();
  engine::Routine RewardTimeout(uint64_t request);

  std::shared_ptr<AdvertPort> adverts_;
  std::shared_ptr<OfferwallPort> offerwall_;
  bool mNetworkAtStart = false;
  bool isPlayedAnyMode = false;
  std::array<bool, kNativeAdPanelCount> mNativeShowing{};
  CompleteVideoAdCallBack mVideoCallBack;
  double mLastRewardTime = -1.0;
  std::function<void(int)> mRewardMethod;
  bool mRewardPending = false;
  uint64_t mRewardRequest = 0;
};
