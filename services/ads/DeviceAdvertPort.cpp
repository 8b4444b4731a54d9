/*
 * Translates AdManager's advert calls into SDK calls, looking up the unit, spot or zone id in the
 * device settings on each call. Events come back through one subscription: OnEvent reloads what
 * this class keeps stocked, sorts the event with Classify and passes it to the listener. Start has
 * to come first, since it sets the listener and subscribes.
 */
#include "services/ads/DeviceAdvertPort.h"

#include "engine/device/DeviceServices.h"

namespace {
const engine::AdvertSettings& Settings() { return engine::DeviceServices::Current().advertSettings(); }
}  // namespace

DeviceAdvertPort::DeviceAdvertPort(engine::AdvertSdk& sdk) : sdk_(sdk) {}

DeviceAdvertPort::~DeviceAdvertPort() {
  // The subscribed callback holds this object's address, so it must not outlive the object.
  if (subscription_) sdk_.Unsubscribe(subscription_);
}

void DeviceAdvertPort::Start(Listener listener) {
  listener_ = std::move(listener);
  // Subscribing precedes Initialise so that its events are not missed. A second Start replaces the
  // listener but keeps the one subscription, as a nonzero id means already subscribed.
  if (!subscription_) subscription_ = sdk_.Subscribe([this](const engine::AdvertEvent& e) { OnEvent(e); });
  if (sdk_.IsInitialised()) {
    SetUpUnits();
  } else {
    // The units are not loaded on this path. The listener later gets the Initialised event as
    // Unit::SDK, and SetUpUnits is left to its side.
    sdk_.Initialise(Settings());
  }
}

// The second network's text pop-up, the video zone and the mediation units, then loaded.
void DeviceAdvertPort::SetUpUnits() {
  const engine::AdvertSettings& settings = Settings();
  sdk_.Load(engine::AdvertKind::TextPopUp, settings.textPopUpSpot);
  if (!settings.videoZone.empty()) sdk_.Load(engine::AdvertKind::Rewarded, settings.videoZone);
  LoadInterstitial();
  LoadRewardedVideo();
}

void DeviceAdvertPort::LoadInterstitial() { sdk_.Load(engine::AdvertKind::Interstitial, Settings().interstitialUnit); }

bool DeviceAdvertPort::IsInterstitialReady() const {
  return sdk_.IsReady(engine::AdvertKind::Interstitial, Settings().interstitialUnit);
}

void DeviceAdvertPort::ShowInterstitial() { sdk_.Show(engine::AdvertKind::Interstitial, Settings().interstitialUnit); }

void DeviceAdvertPort::LoadRewardedVideo() { sdk_.Load(engine::AdvertKind::Rewarded, Settings().rewardedUnit); }

bool DeviceAdvertPort::IsRewardedVideoReady() const {
  return sdk_.IsReady(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
}

void DeviceAdvertPort::ShowRewardedVideo() { sdk_.Show(engine::AdvertKind::Rewarded, Settings().rewardedUnit); }

void DeviceAdvertPort::ShowBottomBanner(bool show) {
  if (show) {
    sdk_.ShowBanner(Settings().bannerUnit, engine::AdvertPosition::Bottom);
  } else {
    sdk_.HideBanner(Settings().bannerUnit);
  }
}

int DeviceAdvertPort::ShowMediumRectangle(bool top) {
  return sdk_.ShowMediumRectangle(Settings().rectangleSpot, top ? engine::AdvertPosition::Top : engine::AdvertPosition::Bottom);
}

void DeviceAdvertPort::SetMediumRectangleVisible(int viewId, bool visible) { sdk_.SetMediumRectangleVisible(viewId, visible); }

void DeviceAdvertPort::ShowTextPopUp() { sdk_.Show(engine::AdvertKind::TextPopUp, Settings().textPopUpSpot); }

void DeviceAdvertPort::ShowFullScreenSpot(int index) {
  const auto& spots = Settings().fullScreenSpots;
  // An index outside the list shows nothing; with two spots, only 0 and 1 count.
  if (index >= 0 && index < static_cast<int>(spots.size())) {
    sdk_.Show(engine::AdvertKind::Interstitial, spots[static_cast<std::size_t>(index)]);
  }
}

bool DeviceAdvertPort::IsVideoNetworkReady() const {
  const std::string& zone = Settings().videoZone;
  return !zone.empty() && sdk_.IsReady(engine::AdvertKind::Rewarded, zone);
}

void DeviceAdvertPort::ShowVideoNetworkAd() { sdk_.Show(engine::AdvertKind::Rewarded, Settings().videoZone); }

AdManager::AdUnit DeviceAdvertPort::Classify(const engine::AdvertEvent& event, const engine::AdvertSettings& settings) {
  using Unit = AdManager::AdUnit;
  // Tested first because initialisation concerns no single advert, so kind and unit do not matter.
  // Full-screen spots are shown as interstitials too, but unless their id equals the interstitial
  // unit they come out as OTHER.
  if (event.type == engine::AdvertEventType::Initialised) return Unit::SDK;
  if (event.kind == engine::AdvertKind::Interstitial && event.unit == settings.interstitialUnit) return Unit::INTERSTITIAL;
  if (event.kind != engine::AdvertKind::Rewarded) return Unit::OTHER;
  if (event.unit == settings.rewardedUnit) return Unit::REWARDED;
  // Without the check for an empty zone, an event with an empty unit would match an unset zone.
  return !settings.videoZone.empty() && event.unit == settings.videoZone ? Unit::VIDEO_NETWORK : Unit::OTHER;
}

void DeviceAdvertPort::OnEvent(const engine::AdvertEvent& event) {
  // The second network prepares its next pop-up itself once one has closed.
  if (event.kind == engine::AdvertKind::TextPopUp && event.type == engine::AdvertEventType::Closed) {
    sdk_.Load(engine::AdvertKind::TextPopUp, Settings().textPopUpSpot);
  }
  // The video zone likewise: a watched video needs a fresh one.
  const engine::AdvertSettings& settings = Settings();
  AdManager::AdUnit unit = Classify(event, settings);
  // A failed show also triggers a reload. Interstitials and mediation rewarded videos are not
  // reloaded here; that takes a call to their Load methods.
  if (unit == AdManager::AdUnit::VIDEO_NETWORK &&
      (event.type == engine::AdvertEventType::Closed || event.type == engine::AdvertEventType::ShowFailed)) {
    sdk_.Load(engine::AdvertKind::Rewarded, settings.videoZone);
  }
  if (listener_) listener_(unit, event);
}
