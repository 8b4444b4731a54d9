#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/device/AdvertSdk.h"
#include "engine/device/DelayQueue.h"

namespace engine {

// How long the placeholder's steps take, in real seconds.
struct PlaceholderAdvertTiming {
  double initialise = 0.5;
  double load = 1.0;
  double show = 0.2;         // from Show to Shown (and Started for a video)
  double videoLength = 5.0;  // from Shown to Completed for a rewarded video
  double close = 0.1;        // from the close control to Closed
  double native = 0.5;
};

// The desktop's advert SDK: no network, no real adverts. A full-screen advert is a panel the
// engine draws (AdvertPlaceholderView) with a close control; banners and boxes are drawn
// strips. Events come on the real-time clock the owner advances (the view advances it by the
// frame's unscaled time), so a headless run is deterministic.
//
// A rewarded video completes, with its reward, once it has played videoLength seconds; closing
// it earlier is a skip: Closed without Completed. Each shown advert reports Closed once, however
// often the close control is used.
class PlaceholderAdvertSdk : public AdvertSdk {
 public:
  struct FullScreenView {
    AdvertKind kind = AdvertKind::None;
    std::string unit;
    std::optional<float> progress;  // a video's share played, 0 to 1
  };
  struct RectangleView {
    std::string spot;
    AdvertPosition position = AdvertPosition::Top;
    bool visible = true;
  };

  explicit PlaceholderAdvertSdk(PlaceholderAdvertTiming timing = {});

  void Initialise(const AdvertSettings& settings) override;
  bool IsInitialised() const override { return initialised_; }
  void Load(AdvertKind kind, const std::string& unit) override;
  bool IsReady(AdvertKind kind, const std::string& unit) const override;
  void Show(AdvertKind kind, const std::string& unit) override;
  bool IsShowingFullScreen() const override { return fullScreen().has_value(); }
  void ShowBanner(const std::string& unit, AdvertPosition position) override;
  void HideBanner(const std::string& unit) override;
  int ShowMediumRectangle(const std::string& spot, AdvertPosition position) override;
  void SetMediumRectangleVisible(int viewId, bool visible) override;
  void RequestNativeAd(const std::string& spot, NativeReply reply) override;

  // Real time passes; due events are delivered.
  void Advance(double realSeconds);
  // The full-screen advert's close control. False when none is open or it is already closing.
  bool Close();
  // A tap on the full-screen advert itself; false when none is open.
  bool Click();

  std::optional<FullScreenView> fullScreen() const;
  const std::map<std::string, AdvertPosition>& banners() const { return banners_; }
  const std::map<int, RectangleView>& rectangles() const { return rectangles_; }
  const PlaceholderAdvertTiming& timing() const { return timing_; }

  void SetReward(std::string label, int amount);
  void SetNativeAdvert(NativeAdvertData data) { native_ = std::move(data); }
  // With no fill, loads and native requests fail: lets a desktop run try the game's retry paths.
  void SetNoFill(bool noFill) { noFill_ = noFill; }

 private:
  struct Showing {
    AdvertKind kind;
    std::string unit;
    uint64_t serial;
    double shownAt;
    bool closing = false;
  };
  using Key = std::pair<AdvertKind, std::string>;

  void Report(AdvertEventType type, AdvertKind kind, const std::string& unit, int errorCode = 0);
  void Later(double delay, AdvertEventType type, AdvertKind kind, const std::string& unit, int errorCode = 0);
  void FinishLoad(const Key& key);
  bool IsCurrent(uint64_t serial) const { return showing_ && showing_->serial == serial && !showing_->closing; }

  PlaceholderAdvertTiming timing_;
  DelayQueue queue_;
  bool initialised_ = false;
  bool initialising_ = false;
  bool noFill_ = false;
  std::set<Key> ready_;
  std::set<Key> loading_;
  std::optional<Showing> showing_;
  uint64_t nextSerial_ = 1;
  std::map<std::string, AdvertPosition> banners_;
  std::map<int, RectangleView> rectangles_;
  std::map<std::string, int> rectangleBySpot_;
  int nextViewId_ = 1;
  std::string rewardLabel_ = "reward";
  int rewardAmount_ = 1;
  NativeAdvertData native_{"広告", "", "", ""};
};

}  // namespace engine
