/*
 * Classifies advert kinds and gives kinds and event types a readable name. The names are string
 * literals, so the returned views stay valid for the whole run.
 */
#include "engine/device/AdvertEvent.h"

namespace engine {

bool IsFullScreen(AdvertKind kind) {
  // A kind missing from this list counts as not full-screen, so a new covering kind has to be
  // added here.
  return kind == AdvertKind::Interstitial || kind == AdvertKind::Rewarded || kind == AdvertKind::TextPopUp;
}

std::string_view ToString(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::None: return "none";
    case AdvertKind::Interstitial: return "interstitial";
    case AdvertKind::Rewarded: return "rewarded";
    case AdvertKind::TextPopUp: return "text pop-up";
    case AdvertKind::Banner: return "banner";
    case AdvertKind::MediumRectangle: return "medium rectangle";
    case AdvertKind::Native: return "native";
  }
  // Reached only by a value that matches no enumerator. Leaving out a default case lets compilers
  // warn when a new enumerator has no name.
  return "unknown";
}

std::string_view ToString(AdvertEventType type) {
  switch (type) {
    case AdvertEventType::Initialised: return "initialised";
    case AdvertEventType::Loaded: return "loaded";
    case AdvertEventType::LoadFailed: return "load failed";
    case AdvertEventType::Shown: return "shown";
    case AdvertEventType::ShowFailed: return "show failed";
    case AdvertEventType::Started: return "started";
    case AdvertEventType::Completed: return "completed";
    case AdvertEventType::Clicked: return "clicked";
    case AdvertEventType::Closed: return "closed";
  }
  return "unknown";
}

}  // namespace engine
