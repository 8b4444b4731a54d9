/*
 * Imitates an advert network with timers: calls change the state and queue their outcomes, and
 * Advance moves the clock that delivers them as events. A full-screen advert needs Initialise,
 * then Load, then Show, each waiting for the previous one's event. Show uses up the loaded advert,
 * so every showing needs another Load. One full-screen advert at a time is held in showing_, whose
 * serial number lets queued steps recognise that their advert has gone.
 */
#include "engine/device/PlaceholderAdvertSdk.h"

#include <algorithm>

namespace engine {

PlaceholderAdvertSdk::PlaceholderAdvertSdk(PlaceholderAdvertTiming timing) : timing_(timing) {}

void PlaceholderAdvertSdk::Initialise(const AdvertSettings& /*settings*/) {
  // Repeated calls, whether pending or done, are dropped, so Initialised is reported once.
  if (initialised_ || initialising_) return;
  initialising_ = true;
  queue_.Schedule(timing_.initialise, [this] {
    initialised_ = true;
    initialising_ = false;
    Report(AdvertEventType::Initialised, AdvertKind::None, "");
  });
}

void PlaceholderAdvertSdk::Load(AdvertKind kind, const std::string& unit) {
  if (!IsFullScreen(kind)) {
    Later(0.0, AdvertEventType::LoadFailed, kind, unit, kAdvertWrongKind);
    return;
  }
  if (!initialised_) {
    Later(0.0, AdvertEventType::LoadFailed, kind, unit, kAdvertNotReady);
    return;
  }
  Key key{kind, unit};
  // A repeated Load gets no event of its own; a pending one is answered by the first request's
  // event.
  if (ready_.contains(key) || loading_.contains(key)) return;
  loading_.insert(key);
  queue_.Schedule(timing_.load, [this, key] { FinishLoad(key); });
}

void PlaceholderAdvertSdk::FinishLoad(const Key& key) {
  // Cleared before reporting, so that a listener can call Load again from LoadFailed; otherwise
  // the retry would be dropped as a duplicate. The fill setting is read now, not when Load was
  // called.
  loading_.erase(key);
  if (noFill_) {
    Report(AdvertEventType::LoadFailed, key.first, key.second, kAdvertNoFill);
    return;
  }
  ready_.insert(key);
  Report(AdvertEventType::Loaded, key.first, key.second);
}

bool PlaceholderAdvertSdk::IsReady(AdvertKind kind, const std::string& unit) const {
  return ready_.contains(Key{kind, unit});
}

void PlaceholderAdvertSdk::Show(AdvertKind kind, const std::string& unit) {
  if (!IsFullScreen(kind)) {
    Later(0.0, AdvertEventType::ShowFailed, kind, unit, kAdvertWrongKind);
    return;
  }
  if (showing_) {
    Later(0.0, AdvertEventType::ShowFailed, kind, unit, kAdvertAlreadyShowing);
    return;
  }
  // The erase both tests readiness and uses the advert up.
  if (ready_.erase(Key{kind, unit}) == 0) {
    Later(0.0, AdvertEventType::ShowFailed, kind, unit, kAdvertNotReady);
    return;
  }
  uint64_t serial = nextSerial_++;
  // Set before Shown is reported, so a second Show is refused in the meantime. The shownAt time
  // therefore lies ahead until the opening delay has passed.
  showing_ = Showing{kind, unit, serial, queue_.now() + timing_.show};
  queue_.Schedule(timing_.show, [this, serial, kind, unit] {
    // Closing during the opening delay suppresses Shown and Started; only Closed follows.
    if (!IsCurrent(serial)) return;
    Report(AdvertEventType::Shown, kind, unit);
    if (kind == AdvertKind::Rewarded) Report(AdvertEventType::Started, kind, unit);
  });
  if (kind != AdvertKind::Rewarded) return;
  // With the default timing, Completed is due 0.2 + 5.0 = 5.2 seconds after Show. A Close before
  // then makes IsCurrent false, and no reward is given.
  queue_.Schedule(timing_.show + timing_.videoLength, [this, serial, unit] {
    if (!IsCurrent(serial)) return;
    AdvertEvent event{AdvertEventType::Completed, AdvertKind::Rewarded, unit, 0, rewardLabel_, rewardAmount_};
    Emit(event);
  });
}

bool PlaceholderAdvertSdk::Close() {
  if (!showing_ || showing_->closing) return false;
  showing_->closing = true;
  uint64_t serial = showing_->serial;
  queue_.Schedule(timing_.close, [this, serial] {
    if (!showing_ || showing_->serial != serial) return;
    // The details are moved out and showing_ is emptied before Closed is reported, so a listener
    // can show the next advert straight away.
    Showing closed = std::move(*showing_);
    showing_.reset();
    Report(AdvertEventType::Closed, closed.kind, closed.unit);
  });
  return true;
}

bool PlaceholderAdvertSdk::Click() {
  if (!showing_ || showing_->closing) return false;
  Later(0.0, AdvertEventType::Clicked, showing_->kind, showing_->unit);
  return true;
}

std::optional<PlaceholderAdvertSdk::FullScreenView> PlaceholderAdvertSdk::fullScreen() const {
  // A closing advert has no view, yet showing_ stays set until Closed, so a Show in that gap is
  // still refused as already showing.
  if (!showing_ || showing_->closing) return std::nullopt;
  FullScreenView view{showing_->kind, showing_->unit, std::nullopt};
  if (showing_->kind == AdvertKind::Rewarded) {
    double played = queue_.now() - showing_->shownAt;
    // The lower bound prevents division by zero. At 2.5 of 5 seconds the progress is 0.5; the
    // clamp holds it at 0 before the advert is shown and at 1 after the video ends.
    double length = std::max(timing_.videoLength, 1e-6);
    view.progress = static_cast<float>(std::clamp(played / length, 0.0, 1.0));
  }
  return view;
}

void PlaceholderAdvertSdk::ShowBanner(const std::string& unit, AdvertPosition position) { banners_[unit] = position; }

void PlaceholderAdvertSdk::HideBanner(const std::string& unit) { banners_.erase(unit); }

int PlaceholderAdvertSdk::ShowMediumRectangle(const std::string& spot, AdvertPosition position) {
  // A spot keeps its first id: two spots get 1 and 2, and asking for the first again returns 1,
  // with its position replaced and the box visible once more.
  auto [it, added] = rectangleBySpot_.try_emplace(spot, nextViewId_);
  if (added) ++nextViewId_;
  rectangles_[it->second] = RectangleView{spot, position, true};
  return it->second;
}

void PlaceholderAdvertSdk::SetMediumRectangleVisible(int viewId, bool visible) {
  auto it = rectangles_.find(viewId);
  if (it != rectangles_.end()) it->second.visible = visible;
}

void PlaceholderAdvertSdk::RequestNativeAd(const std::string& spot, NativeReply reply) {
  queue_.Schedule(timing_.native, [this, spot, reply = std::move(reply)] {
    // Judged when the reply is due, so a request made before initialising has finished can still
    // be filled.
    bool filled = initialised_ && !noFill_;
    std::vector<NativeAdvertData> adverts;
    if (filled) adverts.push_back(native_);
    // The reply runs before the event and gets an empty list on failure.
    if (reply) reply(adverts);
    if (filled) {
      Report(AdvertEventType::Loaded, AdvertKind::Native, spot);
    } else {
      Report(AdvertEventType::LoadFailed, AdvertKind::Native, spot, initialised_ ? kAdvertNoFill : kAdvertNotReady);
    }
  });
}

void PlaceholderAdvertSdk::Advance(double realSeconds) { queue_.Advance(realSeconds); }

void PlaceholderAdvertSdk::SetReward(std::string label, int amount) {
  rewardLabel_ = std::move(label);
  rewardAmount_ = amount;
}

void PlaceholderAdvertSdk::Report(AdvertEventType type, AdvertKind kind, const std::string& unit, int errorCode) {
  AdvertEvent event;
  event.type = type;
  event.kind = kind;
  event.unit = unit;
  event.errorCode = errorCode;
  Emit(event);
}

void PlaceholderAdvertSdk::Later(double delay, AdvertEventType type, AdvertKind kind, const std::string& unit, int errorCode) {
  queue_.Schedule(delay, [this, type, kind, unit, errorCode] { Report(type, kind, unit, errorCode); });
}

}  // namespace engine
