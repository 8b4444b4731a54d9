/*
 * Translates the advert SDK's event stream into the single result that AdManager waits for.
 * ShowRewardedVideo stores the callback, a Completed event marks the reward as earned, and Closed
 * or ShowFailed delivers the result through FinishVideo. A new video is then loaded, so one is
 * requested ahead of each show.
 */
#include "title/ads/DeviceAdvertPort.h"

#include "engine/device/DeviceServices.h"

namespace {
const engine::AdvertSettings& Settings() { return engine::DeviceServices::Current().advertSettings(); }
}  // namespace

DeviceAdvertPort::DeviceAdvertPort(engine::AdvertSdk& sdk) : sdk_(sdk) {
  // The handler captures this object, so the destructor has to unsubscribe before the object goes
  // away.
  subscription_ = sdk_.Subscribe([this](const engine::AdvertEvent& e) { OnEvent(e); });
  sdk_.Load(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
}

DeviceAdvertPort::~DeviceAdvertPort() { sdk_.Unsubscribe(subscription_); }

bool DeviceAdvertPort::IsInitialized() const { return sdk_.IsInitialised(); }

bool DeviceAdvertPort::IsNetworkReachable() const {
  return engine::DeviceServices::Current().reachability().current() != engine::Reachability::NotReachable;
}

void DeviceAdvertPort::ShowBottomBanner(bool show) {
  if (show) {
    sdk_.ShowBanner(Settings().bannerUnit, engine::AdvertPosition::Bottom);
  } else {
    sdk_.HideBanner(Settings().bannerUnit);
  }
}

void DeviceAdvertPort::HideMediumRectangle() {
  // A spot keeps one view, so asking for it gives the id to hide.
  int view = sdk_.ShowMediumRectangle(Settings().rectangleSpot, engine::AdvertPosition::Bottom);
  sdk_.SetMediumRectangleVisible(view, false);
}

bool DeviceAdvertPort::IsRewardedVideoLoaded() const {
  return sdk_.IsReady(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
}

void DeviceAdvertPort::ShowRewardedVideo(std::function<void(bool rewarded)> closed) {
  videoClosed_ = std::move(closed);
  // Cleared before Show so that a reward from the previous video cannot count for this one.
  rewardEarned_ = false;
  sdk_.Show(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
}

void DeviceAdvertPort::OnEvent(const engine::AdvertEvent& event) {
  // A load asked before the SDK had started fails; the first video is loaded once it has.
  if (event.type == engine::AdvertEventType::Initialised) {
    sdk_.Load(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
    return;
  }
  // Events of other advert kinds must not finish a rewarded video.
  if (event.kind != engine::AdvertKind::Rewarded) return;
  switch (event.type) {
    case engine::AdvertEventType::Completed:
      // Completed only records the reward; the callback waits for the Closed or ShowFailed event.
      rewardEarned_ = true;
      break;
    case engine::AdvertEventType::Closed:
    case engine::AdvertEventType::ShowFailed:
      FinishVideo();
      // The next video needs a fresh load.
      sdk_.Load(engine::AdvertKind::Rewarded, Settings().rewardedUnit);
      break;
    default:
      break;
  }
}

void DeviceAdvertPort::FinishVideo() {
  if (!videoClosed_) return;
  // The callback is moved out and cleared first, so a second closing event finds nothing to call,
  // and a callback that starts another video can store its own.
  auto closed = std::move(videoClosed_);
  videoClosed_ = nullptr;
  closed(rewardEarned_);
}
