#pragma once
#include <string>
#include <string_view>

namespace engine {

// The kinds of advert an advert SDK serves. Full-screen kinds (interstitial, rewarded video,
// text pop-up) cover the game while shown; the others sit in a strip or a box.
enum class AdvertKind { None, Interstitial, Rewarded, TextPopUp, Banner, MediumRectangle, Native };

enum class AdvertPosition { Top, Bottom };

enum class AdvertEventType {
  Initialised,  // the SDK is ready for loads
  Loaded,
  LoadFailed,   // errorCode set
  Shown,
  ShowFailed,   // errorCode set
  Started,      // a rewarded video began playing
  Completed,    // a rewarded video was watched to the end: rewardLabel and rewardAmount set
  Clicked,
  Closed,
};

// Error codes the SDK stand-ins report.
enum AdvertError : int { kAdvertNotReady = 1, kAdvertAlreadyShowing = 2, kAdvertWrongKind = 3, kAdvertNoFill = 4 };

struct AdvertEvent {
  AdvertEventType type = AdvertEventType::Initialised;
  AdvertKind kind = AdvertKind::None;
  std::string unit;  // the unit or spot id the event is about
  int errorCode = 0;
  std::string rewardLabel;
  int rewardAmount = 0;

  bool operator==(const AdvertEvent&) const = default;
};

// One native advert: the parts the game lays out in its own panel.
struct NativeAdvertData {
  std::string title;
  std::string body;
  std::string iconName;
  std::string clickUrl;

  bool operator==(const NativeAdvertData&) const = default;
};

bool IsFullScreen(AdvertKind kind);
std::string_view ToString(AdvertKind kind);
std::string_view ToString(AdvertEventType type);

}  // namespace engine
