#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/AdvertSdk.h"

namespace engine {

// The tests' advert SDK: it records every call as a line of text ("Show rewarded unit-1"),
// reports readiness as the test sets it, and sends only the events the test fires, at once.
// Like a real SDK, Show uses up a ready advert, and a full-screen advert counts as showing
// from a Show of a ready one until a Closed or ShowFailed event is fired.
class ScriptedAdvertSdk : public AdvertSdk {
 public:
  void Initialise(const AdvertSettings& settings) override;
  bool IsInitialised() const override { return initialised_; }
  void Load(AdvertKind kind, const std::string& unit) override;
  bool IsReady(AdvertKind kind, const std::string& unit) const override;
  void Show(AdvertKind kind, const std::string& unit) override;
  bool IsShowingFullScreen() const override { return showing_; }
  void ShowBanner(const std::string& unit, AdvertPosition position) override;
  void HideBanner(const std::string& unit) override;
  int ShowMediumRectangle(const std::string& spot, AdvertPosition position) override;
  void SetMediumRectangleVisible(int viewId, bool visible) override;
  void RequestNativeAd(const std::string& spot, NativeReply reply) override;

  void SetReady(AdvertKind kind, const std::string& unit, bool ready);
  // Delivers the event to the listeners now (Initialised also marks the SDK initialised).
  void Fire(const AdvertEvent& event);
  // Answers the oldest waiting native request for `spot`; false when none waits.
  bool AnswerNative(const std::string& spot, const std::vector<NativeAdvertData>& adverts);

  const std::vector<std::string>& calls() const { return calls_; }
  std::size_t CountCalls(const std::string& line) const;
  void ClearCalls() { calls_.clear(); }
  const AdvertSettings& settings() const { return settings_; }
  const std::map<std::string, AdvertPosition>& banners() const { return banners_; }
  bool IsRectangleVisible(int viewId) const;

 private:
  std::vector<std::string> calls_;
  AdvertSettings settings_;
  bool initialised_ = false;
  bool showing_ = false;
  std::set<std::pair<AdvertKind, std::string>> ready_;
  std::map<std::string, AdvertPosition> banners_;
  std::map<std::string, int> rectangleBySpot_;
  std::map<int, bool> rectangleVisible_;
  int nextViewId_ = 1;
  std::vector<std::pair<std::string, NativeReply>> nativeWaiting_;
};

}  // namespace engine
