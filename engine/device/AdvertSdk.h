#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/device/AdvertEvent.h"
#include "engine/device/AdvertSettings.h"
#include "engine/device/Listeners.h"

namespace engine {

// The advert SDKs as the game sees them: full-screen adverts (interstitial, rewarded video,
// text pop-up) that are loaded, tested for readiness and shown; a banner strip; a medium
// rectangle box; native advert data that the game lays out itself. Every outcome arrives as
// an event to the subscribed listeners, later and on the main thread, never inside the call
// that caused it. Calls before Initialise, and banner calls before the banner exists, do no harm.
class AdvertSdk {
 public:
  using Listener = std::function<void(const AdvertEvent&)>;
  using NativeReply = std::function<void(const std::vector<NativeAdvertData>&)>;

  virtual ~AdvertSdk() = default;

  // Starts the SDK with its key and ids; Initialised follows.
  virtual void Initialise(const AdvertSettings& settings) = 0;
  virtual bool IsInitialised() const = 0;

  // Full-screen adverts, by kind and unit id. Show uses up the loaded advert: load again for
  // the next one. Showing one that is not ready, or while another shows, reports ShowFailed.
  virtual void Load(AdvertKind kind, const std::string& unit) = 0;
  virtual bool IsReady(AdvertKind kind, const std::string& unit) const = 0;
  virtual void Show(AdvertKind kind, const std::string& unit) = 0;
  virtual bool IsShowingFullScreen() const = 0;

  virtual void ShowBanner(const std::string& unit, AdvertPosition position) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  // Shows the spot's box and returns its view id (never 0); the same spot keeps its view.
  virtual int ShowMediumRectangle(const std::string& spot, AdvertPosition position) = 0;
  // Unknown view ids, 0 included, are ignored.
  virtual void SetMediumRectangleVisible(int viewId, bool visible) = 0;

  // The reply gets the spot's adverts, or an empty list (with a LoadFailed event) when none came.
  virtual void RequestNativeAd(const std::string& spot, NativeReply reply) = 0;

  int Subscribe(Listener listener) { return listeners_.Add(std::move(listener)); }
  void Unsubscribe(int id) { listeners_.Remove(id); }
  void UnsubscribeAll() { listeners_.Clear(); }

 protected:
  void Emit(const AdvertEvent& event) { listeners_.Emit(event); }

 private:
  Listeners<AdvertEvent> listeners_;
};

}  // namespace engine
