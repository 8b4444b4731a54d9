/*
 * Carries out advert requests through two ports that SetPorts supplies; until then the requests
 * that need a port do nothing. A rewarded video goes from PlayVideoAds to the port and returns
 * through OnVideoClosed, which reports the result and restores the music. Offerwall points take
 * two answers, OnBalance and then OnSpend, under one numbered request that RewardTimeout can end.
 * Port callbacks hold a Ref to the manager and check it, so an answer arriving after its
 * destruction is dropped.
 */
#include "title/ads/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/FrameworkHooks.h"

namespace {
constexpr const char* kTag = "AdManager";
}

void AdManager::Awake() {
  // The first manager keeps the place and a later one destroys its own object. The return keeps
  // the duplicate from replacing `instance` or being marked to survive scene loads.
  if (instance && instance.get() != this) {
    gameObject().engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().engine().DontDestroyOnLoad(&gameObject());
}

void AdManager::OnDestroy() {
  // A duplicate destroyed by Awake also passes through here, and must not clear the reference to
  // the manager that stays.
  if (instance.get() == this) instance.Reset();
}

void AdManager::SetPorts(std::shared_ptr<AdvertPort> adverts, std::shared_ptr<OfferwallPort> offerwall) {
  adverts_ = std::move(adverts);
  offerwall_ = std::move(offerwall);
  // Reachability is sampled once, here, and the video methods use this stored value, while
  // ShowBanner asks the port again at each call. The member is read because the parameter has
  // already been moved from.
  mNetworkAtStart = adverts_ && adverts_->IsNetworkReachable();
}

bool AdManager::AdvertsReady() const { return adverts_ && adverts_->IsInitialized(); }

void AdManager::SetPlayedAnyMode(bool _played) {
  isPlayedAnyMode = _played;
  if (_played) engine::Log::Write(kTag, "IsPlayedAnyMode = true");
}

void AdManager::ShowBanner(BANNER_POS _pos, bool _show) {
  // The port offers only a bottom banner, so requests for MIDDLE and TOP are dropped.
  if (!AdvertsReady() || !adverts_->IsNetworkReachable() || _pos != BANNER_POS::BOTTOM) return;
  adverts_->ShowBottomBanner(_show);
}

void AdManager::RequestNativeAd(int) {}

void AdManager::ShowNativeAd(int _no, bool _show) {
  // Guards the array index: with three panels, 0 to 2 are accepted.
  if (_no < 0 || _no >= kNativeAdPanelCount) return;
  if (_show) {
    mNativeShowing[_no] = true;
    return;
  }
  if (_no != 0) {
    if (mNativeShowing[_no]) {
      mNativeShowing[_no] = false;
    } else if (adverts_) {
      adverts_->HideMediumRectangle();
    }
    return;
  }
  HidePanelZeroWithLayer();
  // The medium rectangle is hidden only when panel 1 is not flagged as showing.
  if (!mNativeShowing[1]) {
    if (adverts_) adverts_->HideMediumRectangle();
  } else {
    HidePanelZeroWithLayer();
  }
}

bool AdManager::IsNativeAdShowing(int _no) const {
  return _no >= 0 && _no < kNativeAdPanelCount && mNativeShowing[_no];
}

// Panel 0 hides through its show step with the layer option: its own entry goes on the stack
// and the bottom banner comes back.
void AdManager::HidePanelZeroWithLayer() {
  mNativeShowing[0] = false;
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &AdManager::NativeAdLayerEnd));
  ShowBanner(BANNER_POS::BOTTOM, true);
}

void AdManager::NativeAdLayerEnd(SceneManager::LayerCloseType) {}

bool AdManager::IsCanPlayVideoAds(bool limitless) const {
  if (!AdvertsReady() || !mNetworkAtStart || !adverts_->IsRewardedVideoLoaded()) return false;
  // A negative time means no reward has been earned in this run, so the first video needs no wait.
  // After a reward at 100.0 s, 159.9 is still too early and 160.0 is allowed.
  return limitless || mLastRewardTime < 0.0 ||
         engine::Time::RealtimeExact() - mLastRewardTime >= kVideoSpacingSeconds;
}

void AdManager::PlayVideoAds(CompleteVideoAdCallBack callBack, bool limitless) {
  if (!AdvertsReady() || !mNetworkAtStart) return;
  mVideoCallBack = std::move(callBack);
  bool spaced = limitless || mLastRewardTime < 0.0 ||
                engine::Time::RealtimeExact() - mLastRewardTime >= kVideoSpacingSeconds;
  if (!spaced) return;
  if (!adverts_->IsRewardedVideoLoaded()) {
    engine::Log::Write(kTag, "視聴できる動画がない");
    return;
  }
  // Muted only after every early return has passed, because the volume comes back in
  // OnVideoClosed, which runs only for a video handed to the port.
  CallHook(FrameworkHooks::Get().setMusicVolume, 0.0f);
  engine::Ref<AdManager> self(this);
  adverts_->ShowRewardedVideo([self](bool rewarded) {
    if (self) self->OnVideoClosed(rewarded);
  });
}

void AdManager::OnVideoClosed(bool rewarded) {
  // Only an earned reward starts the spacing; a video closed early leaves the previous time in
  // place.
  if (rewarded) mLastRewardTime = engine::Time::RealtimeExact();
  // The callback is taken out and the member cleared before the call, so a new callback stored
  // during the call is not wiped afterwards.
  CompleteVideoAdCallBack callBack = std::move(mVideoCallBack);
  mVideoCallBack = nullptr;
  if (callBack) callBack(rewarded);
  CallHook(FrameworkHooks::Get().setMusicVolume, kMusicVolumeAfterVideo);
}

void AdManager::ShowOfferWall() {
  if (offerwall_ && offerwall_->IsContentReady()) {
    engine::Log::Write(kTag, "offerwall_redy");
    offerwall_->ShowPlacement();
  } else {
    engine::Log::Write(kTag, "offerwall_not_redy");
  }
}

// Points are credited only once the offerwall confirms the spend, and one request covers the
// balance and its spend, so a failed, unanswered or repeated answer never credits twice.
void AdManager::GetRewardPoint(std::function<void(int _point)> method) {
  if (!offerwall_ || !offerwall_->IsConnected() || mRewardPending) return;
  mRewardPending = true;
  uint64_t request = ++mRewardRequest;
  mRewardMethod = std::move(method);
  // One timer covers both the balance and the spend. It starts before the port is asked, so even
  // an immediate answer finds the request fully set up.
  StartRoutine(RewardTimeout(request));
  engine::Ref<AdManager> self(this);
  offerwall_->RequestBalance([self, request](bool ok, int balance) {
    if (self) self->OnBalance(request, ok, balance);
  });
}

void AdManager::OnBalance(uint64_t request, bool ok, int balance) {
  if (request != mRewardRequest || !mRewardPending) return;
  // A failed or empty balance ends the request without calling the method.
  if (!ok || balance <= 0) {
    EndRewardRequest();
    return;
  }
  // The credit travels with its spend: a confirmation that comes after the request was given
  // up still credits that spend, once, and nothing else.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<AdManager> self(this);
  // Copied because EndRewardRequest clears the member, and a late confirmation still needs the
  // method.
  std::function<void(int)> method = mRewardMethod;
  offerwall_->Spend(balance, [self, request, balance, method, answered](bool spent) {
    if (*answered || !self) return;
    *answered = true;
    self->OnSpend(request, balance, spent, method);
  });
}

void AdManager::OnSpend(uint64_t request, int amount, bool ok, const std::function<void(int)>& method) {
  // A late confirmation must not end a newer request. If request 1 timed out, the number went to 2
  // and the next request is 3, so an answer for 1 skips this line but still credits its own spend
  // below.
  if (request == mRewardRequest && mRewardPending) EndRewardRequest();
  if (!ok) return;
  engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
  if (prefs.GetInt(PREF_OFFERWALL_POINT_IGNORE, 0) != 1) {
    // The first positive balance after installation is taken off but neither credited nor shown.
    prefs.SetInt(PREF_OFFERWALL_POINT_IGNORE, 1);
    return;
  }
  if (method) method(amount);
  CallHook(FrameworkHooks::Get().playPointGetProduction, amount);
}

void AdManager::EndRewardRequest() {
  mRewardPending = false;
  mRewardMethod = nullptr;
  // Moving the number on makes the ended request's remaining timer or balance answer fail its
  // comparison.
  ++mRewardRequest;
}

engine::Routine AdManager::RewardTimeout(uint64_t request) {
  co_await engine::WaitRealtime(kOfferwallAnswerTimeout);
  if (request == mRewardRequest && mRewardPending) {
    engine::Log::Write(kTag, "offerwall did not answer: nothing credited");
    EndRewardRequest();
  }
}
