/*
 * Each call from the game is written down as a line of text and then changes just enough state for
 * later queries to be answered. No call sends an event by itself: the test drives the outcome
 * through SetReady, Fire and AnswerNative. A banner or rectangle call takes effect at once, while
 * a native request is kept with its callback until it is answered.
 */
#include "engine/device/ScriptedAdvertSdk.h"

#include <algorithm>

namespace engine {
namespace {

const char* ToText(AdvertPosition position) { return position == AdvertPosition::Top ? "top" : "bottom"; }

}  // namespace

void ScriptedAdvertSdk::Initialise(const AdvertSettings& settings) {
  settings_ = settings;
  calls_.push_back("Initialise");
}

void ScriptedAdvertSdk::Load(AdvertKind kind, const std::string& unit) {
  calls_.push_back("Load " + std::string(ToString(kind)) + " " + unit);
}

bool ScriptedAdvertSdk::IsReady(AdvertKind kind, const std::string& unit) const { return ready_.contains({kind, unit}); }

void ScriptedAdvertSdk::Show(AdvertKind kind, const std::string& unit) {
  calls_.push_back("Show " + std::string(ToString(kind)) + " " + unit);
  // The erase comes last on purpose: a Show of a kind that is not full-screen, or one made while
  // another advert is showing, leaves the ready entry unused.
  if (IsFullScreen(kind) && !showing_ && ready_.erase({kind, unit}) > 0) showing_ = true;
}

void ScriptedAdvertSdk::ShowBanner(const std::string& unit, AdvertPosition position) {
  calls_.push_back("ShowBanner " + unit + " " + ToText(position));
  banners_[unit] = position;
}

void ScriptedAdvertSdk::HideBanner(const std::string& unit) {
  calls_.push_back("HideBanner " + unit);
  banners_.erase(unit);
}

int ScriptedAdvertSdk::ShowMediumRectangle(const std::string& spot, AdvertPosition position) {
  // A spot keeps its view id for good: the first spot gets 1, a second gets 2, and showing the
  // first again returns 1 and makes it visible once more. The counter moves only when an entry was
  // added.
  auto [it, added] = rectangleBySpot_.try_emplace(spot, nextViewId_);
  if (added) ++nextViewId_;
  rectangleVisible_[it->second] = true;
  calls_.push_back("ShowMediumRectangle " + spot + " " + ToText(position));
  return it->second;
}

void ScriptedAdvertSdk::SetMediumRectangleVisible(int viewId, bool visible) {
  calls_.push_back("SetMediumRectangleVisible " + std::to_string(viewId) + (visible ? " true" : " false"));
  auto it = rectangleVisible_.find(viewId);
  // An id that was never handed out is recorded as a call but gets no entry.
  if (it != rectangleVisible_.end()) it->second = visible;
}

void ScriptedAdvertSdk::RequestNativeAd(const std::string& spot, NativeReply reply) {
  calls_.push_back("RequestNativeAd " + spot);
  nativeWaiting_.emplace_back(spot, std::move(reply));
}

void ScriptedAdvertSdk::SetReady(AdvertKind kind, const std::string& unit, bool ready) {
  if (ready) {
    ready_.insert({kind, unit});
  } else {
    ready_.erase({kind, unit});
  }
}

void ScriptedAdvertSdk::Fire(const AdvertEvent& event) {
  if (event.type == AdvertEventType::Initialised) initialised_ = true;
  // The state changes before the event goes out, so a listener that shows the next advert from a
  // Closed event is not turned down by the old showing.
  if (IsFullScreen(event.kind) && (event.type == AdvertEventType::Closed || event.type == AdvertEventType::ShowFailed)) {
    showing_ = false;
  }
  Emit(event);
}

bool ScriptedAdvertSdk::AnswerNative(const std::string& spot, const std::vector<NativeAdvertData>& adverts) {
  auto it = std::find_if(nativeWaiting_.begin(), nativeWaiting_.end(), [&](const auto& w) { return w.first == spot; });
  if (it == nativeWaiting_.end()) return false;
  // The callback is moved out and its entry erased before it runs, because it may request another
  // native advert, and adding to the vector can invalidate the iterator.
  NativeReply reply = std::move(it->second);
  nativeWaiting_.erase(it);
  if (reply) reply(adverts);
  return true;
}

std::size_t ScriptedAdvertSdk::CountCalls(const std::string& line) const {
  return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), line));
}

bool ScriptedAdvertSdk::IsRectangleVisible(int viewId) const {
  auto it = rectangleVisible_.find(viewId);
  return it != rectangleVisible_.end() && it->second;
}

}  // namespace engine
