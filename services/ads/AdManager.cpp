/*
 * Gates advert requests on the start-up state, passes them to the ports and turns the ports' later
 * events into reloads, music volume and callbacks. Awake settles reachability and the single
 * instance; Start then starts the ports and sets isAdInit, which is tested before adverts_ is
 * used. The interstitial skip count and the video spacing are kept in the preferences. Native
 * slots can fall back to the medium rectangle, which trades places with the bottom banner. An
 * offerwall reward runs from GetRewardPoint through OnBalance to OnSpend, with a request number
 * telling current answers from late ones.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "framework/core/FrameworkHooks.h"
#include "services/ads/AppQuitDialog.h"
#include "services/ads/DeviceAdvertPort.h"
#include "services/ads/DeviceOfferwallPort.h"
#include "services/ads/HouseAdManager.h"
#include "services/ads/NativeAdManager.h"

namespace {

constexpr const char* kTag = "AdManager";

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

void SetMusicVolume(float volume) { CallHook(FrameworkHooks::Get().setMusicVolume, volume); }

}  // namespace

void AdManager::InstallHooks() {
  FrameworkHooks::Get().hideAdvertsForNewScreen = [] {
    // The instance is looked up when the hook runs, so the hook can be installed before an
    // AdManager exists and does nothing until then.
    engine::Ref<AdManager> ads = instance;
    if (!ads) return;
    ads->ShowBanner(BANNER_POS::TOP, false);
    ads->RequestNativeAd(0);
    // Hiding a slot whose panel is missing or not showing goes through HideImRectangle, so this
    // loop can also bring the bottom banner back.
    for (int panel = 0; panel < kNativeAdPanelCount; ++panel) ads->ShowNativeAd(panel, false);
  };
}

void AdManager::Awake() {
  engine::Reachability reach = engine::DeviceServices::Current().reachability().current();
  if (reach == engine::Reachability::NotReachable) {
    engine::Log::Write(kTag, "network not reachable: no adverts in this run");
    isCanNetwork = false;
  } else {
    engine::Log::Write(kTag, reach == engine::Reachability::ViaLocalArea ? "network via local area" : "network via carrier");
  }
  // A second AdManager, for example from a scene loaded again, removes its own object and leaves
  // the first one in charge.
  if (instance && instance.get() != this) {
    gameObject().engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().engine().DontDestroyOnLoad(&gameObject());
}

void AdManager::Start() {
  if (!isCanNetwork) return;
  StartAdverts();
  // From here on both ports exist, so a method that has tested isAdInit may use adverts_ without a
  // null check.
  isAdInit = true;
}

void AdManager::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the reference to the surviving instance.
  if (instance.get() == this) instance.Reset();
}

void AdManager::SetPorts(std::shared_ptr<AdvertPort> adverts, std::shared_ptr<OfferwallPort> offerwall) {
  adverts_ = std::move(adverts);
  offerwall_ = std::move(offerwall);
  // Ports replaced after the start are started in their turn.
  if (isAdInit) StartAdverts();
}

// Ports already given by SetPorts are kept; only an empty one is filled with the device's own. The
// listeners hold a Ref and test it on each event, because an event may arrive after this component
// is gone.
void AdManager::StartAdverts() {
  engine::DeviceServices& device = engine::DeviceServices::Current();
  if (!adverts_) adverts_ = std::make_shared<DeviceAdvertPort>(device.advertSdk());
  if (!offerwall_) offerwall_ = std::make_shared<DeviceOfferwallPort>(device.offerwallSdk());
  engine::Ref<AdManager> self(this);
  offerwall_->Start([self](bool connected) {
    if (self) self->OnOfferWallConnection(connected);
  });
  adverts_->Start([self](AdUnit unit, const engine::AdvertEvent& event) {
    if (self) self->OnAdvertEvent(unit, event);
  });
}

void AdManager::SetIsPlayedAnyMode(bool played) {
  if (played) engine::Log::Write(kTag, "IsPlayedAnyMode");
  isPlayedAnyMode = played;
}

// --- Interstitials -------------------------------------------------------------------------

void AdManager::ShowFullScreen(int) {
  if (!isAdInit || !isCanNetwork || !isPlayedAnyMode) return;
  // Calls that find 0 to 4 only raise the stored count, so five calls are skipped and the sixth
  // may show an advert.
  int skipped = Prefs().GetInt(DEFINE_SKIP_AD, 0);
  if (skipped < kSkipAdCount) {
    Prefs().SetInt(DEFINE_SKIP_AD, skipped + 1);
    return;
  }
  // Leaving here keeps the count at 5, so the next call tries again at once instead of skipping
  // five more.
  if (!adverts_->IsInterstitialReady()) return;
  engine::Ref<AdManager> self(this);
  Invoke("DelayShowInterstitial", kInterstitialDelay, [self] {
    if (self) self->DelayShowInterstitial();
  });
  Prefs().SetInt(DEFINE_SKIP_AD, 0);
}

void AdManager::ShowInterstitial(int _no) { ShowFullScreen(_no); }

void AdManager::DelayShowInterstitial() {
  SetMusicVolume(0.0f);
  adverts_->ShowInterstitial();
}

// Restores the fixed 0.75, not the volume that was playing before the advert.
void AdManager::ResetMusicVolume() { SetMusicVolume(kMusicVolumeAfterAdvert); }

// --- SDK events ----------------------------------------------------------------------------

void AdManager::OnAdvertEvent(AdUnit unit, const engine::AdvertEvent& event) {
  engine::Log::Write(kTag, std::string(engine::ToString(event.type)) + " " + std::string(engine::ToString(event.kind)));
  switch (unit) {
    case AdUnit::SDK:
      // Units are set up only after the SDK reports its initialisation; its other events are just
      // logged.
      if (event.type == engine::AdvertEventType::Initialised) adverts_->SetUpUnits();
      break;
    case AdUnit::INTERSTITIAL: OnInterstitialEvent(event); break;
    case AdUnit::REWARDED: OnRewardedEvent(event); break;
    case AdUnit::VIDEO_NETWORK: OnVideoNetworkEvent(event); break;
    case AdUnit::OTHER: break;
  }
}

void AdManager::OnInterstitialEvent(const engine::AdvertEvent& event) {
  engine::Ref<AdManager> self(this);
  switch (event.type) {
    case engine::AdvertEventType::LoadFailed:
      // Another failure comes back here and schedules the next try, so loading repeats with a
      // three-second pause between attempts rather than in a tight loop.
      Invoke("LoadMaxInterstitial", kReloadDelay, [self] {
        if (self) self->adverts_->LoadInterstitial();
      });
      ResetMusicVolume();
      break;
    case engine::AdvertEventType::ShowFailed:
      adverts_->LoadInterstitial();
      ResetMusicVolume();
      break;
    case engine::AdvertEventType::Closed:
      adverts_->LoadInterstitial();
      Invoke("DelayResetBGMVokume", 0.1f, [self] {
        if (self) self->ResetMusicVolume();
      });
      break;
    default: break;
  }
}

void AdManager::OnRewardedEvent(const engine::AdvertEvent& event) {
  engine::Ref<AdManager> self(this);
  switch (event.type) {
    case engine::AdvertEventType::LoadFailed:
      Invoke("LoadMaxRewardedAd", kReloadDelay, [self] {
        if (self) self->adverts_->LoadRewardedVideo();
      });
      break;
    case engine::AdvertEventType::ShowFailed:
      adverts_->LoadRewardedVideo();
      CompleteVideoAd(false);
      break;
    // Closing loads the next video and restores the music but reports no result; success comes
    // from Completed and failure from ShowFailed.
    case engine::AdvertEventType::Closed:
      adverts_->LoadRewardedVideo();
      ResetMusicVolume();
      break;
    case engine::AdvertEventType::Completed: CompleteVideoAd(true); break;
    default: break;
  }
}

// The device reports a video watched to the end as Completed and a skip as a Closed without
// it, so a started video counts as skipped until its Completed arrives.
void AdManager::OnVideoNetworkEvent(const engine::AdvertEvent& event) {
  switch (event.type) {
    case engine::AdvertEventType::Started: isSkip = true; break;
    case engine::AdvertEventType::Completed: isSkip = false; break;
    // Started, Completed, Closed reports true; Started, Closed reports false.
    case engine::AdvertEventType::Closed: CompleteVideoAd(!isSkip); break;
    case engine::AdvertEventType::ShowFailed: CompleteVideoAd(false); break;
    default: break;
  }
}

// --- Rewarded videos -----------------------------------------------------------------------

// A stored moment later than the device's clock means the clock was set back: the spacing then
// counts from now, so a clock set back never blocks videos for longer than the spacing itself.
bool AdManager::IsCanPlayElapsedTime() {
  if (!isAdInit || !isCanNetwork) return false;
  // The flag is 1 only while the spacing after a finished video is in force; without it no time
  // has to be read.
  if (Prefs().GetInt(VIDEO_AD_FLG, 0) != 1) return true;
  engine::DateTime now = engine::DeviceClock::Current().Now();
  auto saved = engine::DateTime::FromBinaryText(Prefs().GetString(VIDEO_AD_SAVE_TIME));
  // Both times are compared in UTC, so a change of time zone does not count as elapsed time. A
  // missing or unreadable stored time counts as the full 60 seconds, so it cannot block videos.
  double elapsed = saved ? (now.ToUniversalTime() - saved->ToUniversalTime()).TotalSeconds() : VIDEO_TIME_SPAN;
  // If the saved time is 12:00 and the clock now says 11:00, elapsed is -3600: 11:00 is stored and
  // videos open again at 11:01.
  if (elapsed < 0.0) {
    Prefs().SetString(VIDEO_AD_SAVE_TIME, now.ToBinaryText());
    Prefs().Save();
    return false;
  }
  if (elapsed < VIDEO_TIME_SPAN) return false;
  // Clearing the flag lets later calls return early until the next finished video sets it again.
  Prefs().SetInt(VIDEO_AD_FLG, 0);
  Prefs().Save();
  return true;
}

bool AdManager::IsCanPlayVideoAds(bool _limitless) {
  if (!isAdInit || !isCanNetwork) return false;
  // Called even for a limitless query, so an expired flag is cleared and a clock set back is
  // corrected either way. _limitless waives only the spacing; a video must still be ready.
  bool spaced = IsCanPlayElapsedTime();
  return (spaced || _limitless) && adverts_->IsRewardedVideoReady();
}

void AdManager::PlayVideoAds(CompleteVideoAdCallBack _callBack, bool _limitless) {
  if (!isAdInit || !isCanNetwork) return;
  completeVideoAdCallBack = std::move(_callBack);
  // A limitless video may play within the 60 seconds, but finishing it restarts the spacing, since
  // CompleteVideoAd stamps every success.
  if (!IsCanPlayElapsedTime() && !_limitless) return;
  if (!adverts_->IsRewardedVideoReady()) {
    engine::Log::Write(kTag, "視聴できる動画がない");
    return;
  }
  SetMusicVolume(0.0f);
  if (adverts_->IsRewardedVideoReady()) adverts_->ShowRewardedVideo();
}

void AdManager::SetCompleteVideoAdCallBack(CompleteVideoAdCallBack _callBack) {
  completeVideoAdCallBack = std::move(_callBack);
}

// Shared end of rewarded and video network adverts, so finishing either kind starts the spacing
// that rewarded videos obey. A failure leaves the stored time and flag as they were.
void AdManager::CompleteVideoAd(bool _success) {
  if (_success) {
    Prefs().SetInt(VIDEO_AD_FLG, 1);
    Prefs().SetString(VIDEO_AD_SAVE_TIME, engine::DeviceClock::Current().Now().ToBinaryText());
    Prefs().Save();
  }
  if (completeVideoAdCallBack) {
    // The callback is taken out before it is called, so it runs once per request and may itself
    // register a new callback without having it wiped afterwards.
    CompleteVideoAdCallBack callBack = std::move(completeVideoAdCallBack);
    // A moved-from std::function has an unspecified state; the assignment makes it surely empty.
    completeVideoAdCallBack = nullptr;
    callBack(_success);
  }
  ResetMusicVolume();
}

// Tests readiness only: the 60-second spacing does not hold these videos back.
bool AdManager::IsCanPlayVideoNetworkAd() const {
  return isAdInit && isCanNetwork && adverts_->IsVideoNetworkReady();
}

void AdManager::PlayVideoNetworkAd() {
  if (IsCanPlayVideoNetworkAd()) adverts_->ShowVideoNetworkAd();
}

// --- Banner, rectangle, pop-up ---------------------------------------------------------------

void AdManager::ShowBanner(BANNER_POS _pos, bool _show) {
  // Only BOTTOM reaches the port; a request for TOP or MIDDLE ends here.
  if (_pos != BANNER_POS::BOTTOM || !isAdInit || !isCanNetwork) return;
  adverts_->ShowBottomBanner(_show);
}

void AdManager::ShowImRectangle(bool top) {
  if (!isAdInit || !isCanNetwork) return;
  // The banner goes first so that it and the rectangle are not shown together; HideImRectangle
  // reverses the exchange using the view id kept below.
  adverts_->ShowBottomBanner(false);
  imRectangleViewId = adverts_->ShowMediumRectangle(top);
  adverts_->SetMediumRectangleVisible(imRectangleViewId, true);
}

void AdManager::HideImRectangle() {
  ShowBanner(BANNER_POS::BOTTOM, true);
  // The native slots reach this method without testing isAdInit, so adverts_ may still be null, as
  // in a run that woke offline.
  if (adverts_) adverts_->SetMediumRectangleVisible(imRectangleViewId, false);
}

void AdManager::ShowRectangle(bool _show, BANNER_POS _pos) {
  if (!isAdInit || !isCanNetwork) return;
  if (!_show) {
    HideImRectangle();
  } else {
    // TOP and MIDDLE both put the rectangle at the top.
    ShowImRectangle(_pos != BANNER_POS::BOTTOM);
  }
}

void AdManager::ShowTextPopUpAd() {
  if (isAdInit && isCanNetwork) adverts_->ShowTextPopUp();
}

void AdManager::ShowImInterstitial(int _no) {
  // 1 selects spot 1 and every other number spot 0; ShowImFullScreen maps the same way onto spots
  // 3 and 2.
  if (isAdInit && isCanNetwork) adverts_->ShowFullScreenSpot(_no == 1 ? 1 : 0);
}

void AdManager::ShowImFullScreen(int _no) {
  if (isAdInit && isCanNetwork) adverts_->ShowFullScreenSpot(_no == 1 ? 3 : 2);
}

void AdManager::ShowImBanner(BANNER_POS, bool) {}

// --- Native slots --------------------------------------------------------------------------

void AdManager::RequestNativeAd(int) {}

void AdManager::ShowNativeAd(int _no, bool _show) {
  if (_no == 0) {
    ShowNativeSlotZero(_show);
  } else if (_no > 0 && _no < kNativeAdPanelCount) {
    ShowNativeSlot(_no, _show);
  }
}

void AdManager::ShowNativeSlot(int _no, bool _show) {
  NativeAdManager* panel = imNativeAdParam[static_cast<std::size_t>(_no)].adObj.get();
  // Without a panel that reports itself shown, the medium rectangle stands in for the slot, for
  // hiding as well as for showing.
  if (!panel || !panel->IsShow()) {
    if (!_show) {
      HideImRectangle();
      return;
    }
    // Slot 1's rectangle goes to the top, slot 2's to the bottom.
    ShowImRectangle(_no == 1);
    if (panel) panel->SetNativeObjActive(false);
    return;
  }
  if (_show) FillNativePanel(*panel, _no);
  panel->Show(_show, false);
}

void AdManager::ShowNativeSlotZero(bool _show) {
  NativeAdManager* panel = imNativeAdParam[0].adObj.get();
  if (panel) panel->Show(_show, true);
  NativeAdManager* second = imNativeAdParam[1].adObj.get();
  if (!second || !second->IsShow()) {
    if (!_show) {
      HideImRectangle();
      return;
    }
    ShowImRectangle(true);
    if (panel) panel->SetNativeObjActive(false);
    return;
  }
  if (!panel) return;
  if (_show) FillNativePanel(*panel, 1);
  panel->Show(_show, true);
}

// Slot 2's panel has no room for a title: the name leads its description.
void AdManager::FillNativePanel(NativeAdManager& panel, int _no) {
  auto house = HouseAdManager::Instance();
  // With no house advert to pick, the panel keeps the content it already has.
  if (!house || !house->RandomSelectNativeHouseAdNo()) return;
  HouseAdManager::AppData data = house->GetNativeHouseAdData(-1);
  panel.SetPicture(data.nativeAdTex);
  panel.SetHouseAdClickListener(data);
  if (_no == 2) {
    panel.SetTitle("");
    panel.SetDescription("【" + data.appName + "】" + data.appDesc);
  } else {
    panel.SetTitle(data.appName);
    panel.SetDescription(data.appDesc);
  }
}

bool AdManager::IsShowNativeAd(int _no) const {
  // The range is tested before the number is used as an array index.
  if (_no < 0 || _no >= kNativeAdPanelCount) return false;
  const NativeAdManager* panel = imNativeAdParam[static_cast<std::size_t>(_no)].adObj.get();
  return panel && panel->IsShow();
}

bool AdManager::IsLoadNativeAd(int _no) const {
  return _no >= 0 && _no < kNativeAdPanelCount && imNativeAdParam[static_cast<std::size_t>(_no)].isAdInit;
}

void AdManager::NativeLoadStartOn(int _no, Action _callBack) {
  // Without a panel the callback is dropped uncalled. The callers pass the fixed slots 0 to 2, so
  // the index needs no range test.
  if (NativeAdManager* panel = imNativeAdParam[static_cast<std::size_t>(_no)].adObj.get()) {
    panel->LoadStart(std::move(_callBack));
  }
}

void AdManager::NativeLoadStart(Action _callBack) { NativeLoadStartOn(0, std::move(_callBack)); }
void AdManager::NativeLoadStart2(Action _callBack) { NativeLoadStartOn(1, std::move(_callBack)); }
void AdManager::NativeLoadStart3(Action _callBack) { NativeLoadStartOn(2, std::move(_callBack)); }

// --- Device and dialogs ----------------------------------------------------------------------

bool AdManager::IsAndroid() const {
  return engine::DeviceServices::Current().deviceInfo().platform() == engine::Platform::Android;
}

bool AdManager::IsVerticallyLongAspectRatio(float width, float height) {
  float screen = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // Against 4:3, a 1080 by 1920 screen gives 0.5625 / 1.333 = 0.42 and true; 1920 by 1080 gives
  // 1.33 and false. An equal aspect counts as true.
  return screen / (width / height) <= 1.0f;
}

bool AdManager::ShowAppQuitDialog() {
  // False tells the caller that no dialog was opened. A house advert is optional: without one the
  // dialog is still shown.
  if (!appQuitDialog) return false;
  if (auto house = HouseAdManager::Instance(); house && house->RandomSelectNativeHouseAdNo()) {
    HouseAdManager::AppData data = house->GetNativeHouseAdData(-1);
    appQuitDialog->SetHouseAdData(data.nativeAdTex, data.GetUrl());
  }
  appQuitDialog->Show(true);
  return true;
}

void AdManager::CallbackRequestTrackingAuthorization(int status) {
  engine::Log::Write(kTag, "tracking authorization " + std::to_string(status));
  // The status is only logged: any answer starts the adverts, and isAdInit keeps them from being
  // started again if Start has already done so.
  if (isCanNetwork && !isAdInit) {
    StartAdverts();
    isAdInit = true;
  }
}

// --- Offerwall -----------------------------------------------------------------------------

void AdManager::OnOfferWallConnection(bool connected) {
  engine::Log::Write(kTag, connected ? "offerwall connected" : "offerwall connection failed");
  if (!connected) {
    engine::Ref<AdManager> self(this);
    // Each failed attempt reports back here, so connecting is retried every five seconds until it
    // succeeds.
    Invoke("ReconnectOfferWall", kOfferwallReconnectDelay, [self] {
      if (self) self->offerwall_->Connect();
    });
    return;
  }
  // A repeated success report does not ask for the content a second time.
  if (!offerWallConnected) offerwall_->PrepareContent();
  offerWallConnected = true;
}

void AdManager::ShowOfferWall() {
  if (offerwall_ && offerWallConnected && offerwall_->IsContentReady()) {
    engine::Log::Write(kTag, "offerwall_redy");
    offerwall_->ShowPlacement();
  } else {
    engine::Log::Write(kTag, "offerwall_not_redy");
  }
}

// Points are credited only once the offerwall confirms the spend, and one request covers the
// balance and its spend, so a failed, unanswered or repeated answer never credits twice.
void AdManager::GetRewardPoint(OfferWallCallMethod _method) {
  // A call made while a request is pending is dropped along with its callback, so the pending
  // request keeps its own.
  if (!offerwall_ || !offerWallConnected || taojoyRewardPointRequestWait) return;
  taojoyRewardPointRequestWait = true;
  uint64_t request = ++mRewardRequest;
  offerWallCallMethod = std::move(_method);
  // The state and the timer are set up before the balance is asked for, so an answer given at once
  // finds a valid request. This one timer covers both the balance and the spend.
  StartRoutine(RewardTimeout(request));
  engine::Ref<AdManager> self(this);
  offerwall_->RequestBalance([self, request](bool ok, int balance) {
    if (self) self->OnBalance(request, ok, balance);
  });
}

void AdManager::OnBalance(uint64_t request, bool ok, int balance) {
  // An answer to a request that has timed out or ended carries an old number and is dropped before
  // anything is spent.
  if (request != mRewardRequest || !taojoyRewardPointRequestWait) return;
  engine::Log::Write(kTag, "offerwall balance " + std::to_string(balance));
  // With no positive balance, or no callback to credit, nothing is spent and the balance stays
  // with the offerwall.
  if (!ok || balance <= 0 || !offerWallCallMethod) {
    EndRewardRequest();
    return;
  }
  // The credit travels with its spend: a confirmation that comes after the request was given
  // up still credits that spend, once, and nothing else.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<AdManager> self(this);
  // EndRewardRequest clears the member, so the confirmation carries its own copy. The answered
  // flag is shared so that every copy of the lambda sees the same value.
  OfferWallCallMethod method = offerWallCallMethod;
  offerwall_->Spend(balance, [self, request, balance, method, answered](bool spent) {
    if (*answered || !self) return;
    *answered = true;
    self->OnSpend(request, balance, spent, method);
  });
}

void AdManager::OnSpend(uint64_t request, int amount, bool ok, const OfferWallCallMethod& method) {
  // Suppose request 1 times out: the counter moves to 2 and the next request takes 3. A late
  // confirmation of 1 then leaves 3 pending but still credits its own amount. Ending the request
  // before the callback runs also lets that callback start a new one.
  if (request == mRewardRequest && taojoyRewardPointRequestWait) EndRewardRequest();
  if (!ok) return;
  if (Prefs().GetInt(PREF_OFFERWALL_POINT_IGNORE, 0) != 1) {
    // The first positive balance after installation is taken off but neither credited nor shown.
    Prefs().SetInt(PREF_OFFERWALL_POINT_IGNORE, 1);
    return;
  }
  if (method) method(amount);
  CallHook(FrameworkHooks::Get().playPointGetProduction, amount);
}

void AdManager::EndRewardRequest() {
  taojoyRewardPointRequestWait = false;
  offerWallCallMethod = nullptr;
  // Moving the number on makes answers and timers still under way for this request out of date.
  ++mRewardRequest;
}

engine::Routine AdManager::RewardTimeout(uint64_t request) {
  co_await engine::WaitRealtime(kOfferwallAnswerTimeout);
  // A timer outlives a request that was answered in time; the number check keeps it from ending a
  // later one.
  if (request == mRewardRequest && taojoyRewardPointRequestWait) {
    engine::Log::Write(kTag, "offerwall did not answer: nothing credited");
    EndRewardRequest();
  }
}
