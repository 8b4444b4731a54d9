/*
 * Stands in for the two ports AdManager talks to, so that a test can play the SDK's part without
 * any device layer. FakeAdverts counts shows and passes hand-made events to the listener it was
 * given at Start. FakeOfferwall holds back balance answers, and if told to also spends, until the
 * test calls them.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/AdvertEvent.h"
#include "services/ads/AdManager.h"

namespace advert_testing {

// An advert port that records what the manager asks and lets a test send the SDK's events.
struct FakeAdverts : AdManager::AdvertPort {
  Listener listener;
  // Readiness is set by the test alone; showing an advert does not use it up.
  bool videoReady = true;
  bool interstitialReady = true;
  int videoShows = 0;
  int interstitialShows = 0;
  std::vector<bool> bannerCalls;

  void Start(Listener l) override { listener = std::move(l); }
  void SetUpUnits() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override { ++interstitialShows; }
  void LoadRewardedVideo() override {}
  bool IsRewardedVideoReady() const override { return videoReady; }
  void ShowRewardedVideo() override { ++videoShows; }
  void ShowBottomBanner(bool show) override { bannerCalls.push_back(show); }
  // Gives the same handle, 1, for each rectangle.
  int ShowMediumRectangle(bool) override { return 1; }
  void SetMediumRectangleVisible(int, bool) override {}
  void ShowTextPopUp() override {}
  void ShowFullScreenSpot(int) override {}
  bool IsVideoNetworkReady() const override { return false; }
  void ShowVideoNetworkAd() override {}

  void Fire(AdManager::AdUnit unit, engine::AdvertEventType type) {
    engine::AdvertEvent event;
    event.type = type;
    // Any unit other than the interstitial is sent as a rewarded event, and the unit name stays
    // empty. Code that reads the event's kind or name must not rely on them here.
    event.kind = unit == AdManager::AdUnit::INTERSTITIAL ? engine::AdvertKind::Interstitial : engine::AdvertKind::Rewarded;
    // Before Start has handed over a listener, events are dropped.
    if (listener) listener(unit, event);
  }
  // The mediation SDK's end of a rewarded video: the reward (when earned), then the close.
  void FinishVideo(bool rewarded) {
    if (rewarded) Fire(AdManager::AdUnit::REWARDED, engine::AdvertEventType::Completed);
    Fire(AdManager::AdUnit::REWARDED, engine::AdvertEventType::Closed);
  }
};

// An offerwall port, connected at once, whose balance answers and spends the test gives.
struct FakeOfferwall : AdManager::OfferwallPort {
  bool connected = true;
  bool ready = true;
  // When true a spend is confirmed inside the call and its amount is not recorded. Set it to false
  // to keep both the amount and the confirmation in spends.
  bool spendAtOnce = true;
  int shows = 0;
  std::vector<std::function<void(bool, int)>> balanceAnswers;
  std::vector<std::pair<int, std::function<void(bool)>>> spends;

  // Answers before Start returns, so the caller must be ready for the connection result at that
  // point.
  void Start(std::function<void(bool)> connection) override { connection(connected); }
  void Connect() override {}
  void PrepareContent() override {}
  bool IsConnected() const override { return connected; }
  bool IsContentReady() const override { return ready; }
  void ShowPlacement() override { ++shows; }
  void RequestBalance(std::function<void(bool, int)> answer) override { balanceAnswers.push_back(std::move(answer)); }
  void Spend(int amount, std::function<void(bool)> confirmed) override {
    if (spendAtOnce) {
      confirmed(true);
    } else {
      spends.emplace_back(amount, std::move(confirmed));
    }
  }
};

}  // namespace advert_testing
