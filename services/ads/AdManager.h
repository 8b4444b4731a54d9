#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/device/AdvertEvent.h"
#include "framework/screens/SceneManager.h"

class AppQuitDialog;
class NativeAdManager;

// The advert facade: interstitials, rewarded videos, the bottom banner, the medium rectangle,
// the text pop-up, three native advert panels and the offerwall, reached through its own static
// `instance`. It lives from the splash scene on and survives every scene load. Whether adverts
// run at all is decided once, at wake, from the network's reachability: a run that woke offline
// does nothing and answers false to every query. The SDKs are reached through two small ports.
class AdManager : public engine::Component {
 public:
  enum class BANNER_POS { BOTTOM = 0, MIDDLE = 1, TOP = 2 };
  using CompleteVideoAdCallBack = std::function<void(bool _success)>;
  using OfferWallCallMethod = std::function<void(int _point)>;
  using Action = std::function<void()>;

  // Which advert an SDK event is about.
  enum class AdUnit { SDK, INTERSTITIAL, REWARDED, VIDEO_NETWORK, OTHER };

  // What the advert SDKs offer the game: the mediation SDK (interstitial, rewarded video,
  // banner), the second network (medium rectangle, text pop-up, full-screen spots) and the video
  // advert SDK. Every outcome comes back as an event to the listener given to Start.
  class AdvertPort {
   public:
    using Listener = std::function<void(AdUnit unit, const engine::AdvertEvent& event)>;
    virtual ~AdvertPort() = default;
    // Registers the spots, starts the video SDK and initialises the mediation SDK.
    virtual void Start(Listener listener) = 0;
    // Once the mediation SDK reports its start: the first loads and the bottom banner.
    virtual void SetUpUnits() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowBottomBanner(bool show) = 0;
    // Shows the medium rectangle at the top or the bottom; returns its view id.
    virtual int ShowMediumRectangle(bool top) = 0;
    virtual void SetMediumRectangleVisible(int viewId, bool visible) = 0;
    virtual void ShowTextPopUp() = 0;
    // The second network's interstitial (0, 1) and full-screen (2, 3) spots.
    virtual void ShowFullScreenSpot(int index) = 0;
    virtual bool IsVideoNetworkReady() const = 0;
    virtual void ShowVideoNetworkAd() = 0;
  };

  // What the offerwall SDK offers: its connection, its placement and the virtual-currency balance.
  class OfferwallPort {
   public:
    virtual ~OfferwallPort() = default;
    // Subscribes the offerwall's events and lets it connect; `connection` hears every outcome.
    virtual void Start(std::function<void(bool connected)> connection) = 0;
    virtual void Connect() = 0;
    // Asks for the placement's content (again after each dismissal).
    virtual void PrepareContent() = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowPlacement() = 0;
    // `answer` gets (true, balance) or (false, 0) on failure; it may never be called.
    virtual void RequestBalance(std::function<void(bool ok, int balance)> answer) = 0;
    // `confirmed` gets true once the amount has been taken off the balance.
    virtual void Spend(int amount, std::function<void(bool ok)> confirmed) = 0;
  };

  // One native advert slot: its panel (scene data) and whether the network's data arrived.
  struct NATIVE_AD_PARAM {
    engine::Ref<NativeAdManager> adObj;
    bool isAdInit = false;
  };

  static constexpr int kNativeAdPanelCount = 3;
  static constexpr int kSkipAdCount = 5;
  static constexpr float kInterstitialDelay = 1.0f;
  static constexpr float kReloadDelay = 3.0f;
  static constexpr float kMusicVolumeAfterAdvert = 0.75f;
  static constexpr double VIDEO_TIME_SPAN = 60.0;
  static constexpr int POINT_VIDEO_AD = 100;
  // A balance or spend that is not answered in this many real seconds is given up, uncredited.
  static constexpr float kOfferwallAnswerTimeout = 30.0f;
  // Between a failed offerwall connection and the next attempt.
  static constexpr float kOfferwallReconnectDelay = 5.0f;

  static constexpr const char* DEFINE_SKIP_AD = "DEFINE_SKIP_AD";
  static constexpr const char* VIDEO_AD_FLG = "MOVIE_AD_FLG";
  static constexpr const char* VIDEO_AD_SAVE_TIME = "MOVIE_AD_SAVE_TIME";
  // 1 once the first positive offerwall balance of the installation has been spent ungranted.
  static constexpr const char* PREF_OFFERWALL_POINT_IGNORE = "PREF_OFFERWALL_POINT_IGNORE";
  static constexpr const char* OFFERWALL_PLACEMENT_NAME = "OfferWall";

  static inline engine::Ref<AdManager> instance;

  // Fills the screen build's advert step: the top banner hidden, native advert 0 requested and
  // the three panels hidden (which pushes panel 0's layer).
  static void InstallHooks();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Without ports set before the first frame, the device's SDKs are used; ports set after it are
  // started at once.
  void SetPorts(std::shared_ptr<AdvertPort> adverts, std::shared_ptr<OfferwallPort> offerwall);

  bool IsPlayedAnyMode() const { return isPlayedAnyMode; }
  void SetIsPlayedAnyMode(bool played);
  bool IsCanNetwork() const { return isCanNetwork; }
  bool IsAdInit() const { return isAdInit; }

  void ShowFullScreen(int _no);
  void ShowInterstitial(int _no);
  void ShowBanner(BANNER_POS _pos, bool _show);
  bool IsCanPlayVideoAds(bool _limitless = false);
  void PlayVideoAds(CompleteVideoAdCallBack _callBack, bool _limitless = false);
  void SetCompleteVideoAdCallBack(CompleteVideoAdCallBack _callBack);
  void ShowNativeAd(int _no, bool _show = true);
  bool IsShowNativeAd(int _no) const;
  bool IsLoadNativeAd(int _no) const;
  void NativeLoadStart(Action _callBack);
  void NativeLoadStart2(Action _callBack);
  void NativeLoadStart3(Action _callBack);
  void RequestNativeAd(int _no);
  void ShowTextPopUpAd();
  void ShowImInterstitial(int _no = 0);
  void ShowImFullScreen(int _no = 0);
  void ShowImBanner(BANNER_POS _pos, bool _show = true);
  void ShowRectangle(bool _show, BANNER_POS _pos = BANNER_POS::TOP);
  bool IsAdActive() const { return isAdInit && isCanNetwork; }
  bool IsCanPlayVideoNetworkAd() const;
  void PlayVideoNetworkAd();
  bool IsAndroid() const;
  static bool IsEnglishLanguage() { return false; }
  // Screen width over height against width over height of the given aspect.
  static bool IsVerticallyLongAspectRatio(float width = 4, float height = 3);
  bool ShowAppQuitDialog();
  // The tracking prompt's answer: nothing asks the prompt, so nothing calls this.
  void CallbackRequestTrackingAuthorization(int status);

  void ShowOfferWall();
  void GetRewardPoint(OfferWallCallMethod _method);
  bool IsCanPlayOfferWallVideoAd() const { return false; }
  void PlayOfferWallVideoAd() {}
  bool IsRewardRequestPending() const { return taojoyRewardPointRequestWait; }
  bool IsOfferWallConnected() const { return offerWallConnected; }

  // Scene data.
  std::array<NATIVE_AD_PARAM, kNativeAdPanelCount> imNativeAdParam{};
  engine::Ref<AppQuitDialog> appQuitDialog;

 private:
  void StartAdverts();
  void OnAdvertEvent(AdUnit unit, const engine::AdvertEvent& event);
  void OnInterstitialEvent(const engine::AdvertEvent& event);
  void OnRewardedEvent(const engine::AdvertEvent& event);
  void OnVideoNetworkEvent(const engine::AdvertEvent& event);
  void DelayShowInterstitial();
  void ResetMusicVolume();
  bool IsCanPlayElapsedTime();
  void CompleteVideoAd(bool _success);
  void ShowNativeSlotZero(bool _show);
  void ShowNativeSlot(int _no, bool _show);
  void FillNativePanel(NativeAdManager& panel, int _no);
  void ShowImRectangle(bool top);
  void HideImRectangle();
  void NativeLoadStartOn(int _no, Action _callBack);

  void OnOfferWallConnection(bool connected);
  void OnBalance(uint64_t request, bool ok, int balance);
  void OnSpend(uint64_t request, int amount, bool ok, const OfferWallCallMethod& method);
  void EndRewardRequest();
  engine::Routine RewardTimeout(uint64_t request);

  std::shared_ptr<AdvertPort> adverts_;
  std::shared_ptr<OfferwallPort> offerwall_;
  bool isAdInit = false;
  bool isCanNetwork = true;
  bool isPlayedAnyMode = false;
  bool isSkip = false;
  int imRectangleViewId = 0;
  CompleteVideoAdCallBack completeVideoAdCallBack;

  bool offerWallConnected = false;
  OfferWallCallMethod offerWallCallMethod;
  bool taojoyRewardPointRequestWait = false;
  uint64_t mRewardRequest = 0;
};
