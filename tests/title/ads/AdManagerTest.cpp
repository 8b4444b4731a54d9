/*
 * Drives AdManager through two fake ports, one for adverts and one for the offerwall, which record
 * calls and keep the callbacks handed to them. The tests play the SDK's part by invoking a stored
 * callback when they choose, so late, repeated, failed and missing answers can be staged. Results
 * are read from the recorded calls, from the volumes and point effects captured through
 * FrameworkHooks, and from the in-memory preferences.
 */
#include "title/ads/AdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/SceneManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A test changes the flags between calls to alter the state the manager sees. closeVideo holds
// just the latest callback, so a second showing overwrites the first.
struct FakeAdverts : AdManager::AdvertPort {
  bool initialized = true;
  bool network = true;
  bool videoLoaded = true;
  std::vector<bool> bannerCalls;
  int rectangleHides = 0;
  std::function<void(bool)> closeVideo;
  bool IsInitialized() const override { return initialized; }
  bool IsNetworkReachable() const override { return network; }
  void ShowBottomBanner(bool show) override { bannerCalls.push_back(show); }
  void HideMediumRectangle() override { ++rectangleHides; }
  bool IsRewardedVideoLoaded() const override { return videoLoaded; }
  void ShowRewardedVideo(std::function<void(bool)> closed) override { closeVideo = std::move(closed); }
};

// Callbacks are kept in request order and not removed when answered, so index n still belongs to
// the same request after later ones arrive. That is what lets a test confirm an old spend late or
// confirm one twice.
struct FakeOfferwall : AdManager::OfferwallPort {
  bool connected = true;
  bool ready = false;
  int shows = 0;
  std::vector<std::function<void(bool, int)>> balanceAnswers;
  std::vector<std::pair<int, std::function<void(bool)>>> spends;
  bool IsConnected() const override { return connected; }
  bool IsContentReady() const override { return ready; }
  void ShowPlacement() override { ++shows; }
  void RequestBalance(std::function<void(bool, int)> answer) override { balanceAnswers.push_back(std::move(answer)); }
  void Spend(int amount, std::function<void(bool)> confirmed) override { spends.emplace_back(amount, std::move(confirmed)); }
};

class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkHooks::Reset();
    // These closures capture the fixture and write into its vectors, so TearDown has to reset the
    // hooks before the fixture is destroyed.
    FrameworkHooks::Get().setMusicVolume = [this](float v) { volumes.push_back(v); };
    FrameworkHooks::Get().playPointGetProduction = [this](int p) { productions.push_back(p); };
    // ShowNativeAd adds entries to the SceneManager's close list, so the manager is created first.
    engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
    ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    ads->SetPorts(adverts, offerwall);
  }
  void TearDown() override { FrameworkHooks::Reset(); }

  void Collect() {
    ads->GetRewardPoint([this](int p) { credited.push_back(p); });
  }

  engine::Engine engine_;
  engine::MemoryPreferenceStore prefs_;
  // Members are destroyed in reverse order, so the scope that makes prefs_ the current store ends
  // before prefs_ itself goes. Keep prefs_ declared above it.
  engine::PreferenceStore::Scoped scoped_{prefs_};
  std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
  std::shared_ptr<FakeOfferwall> offerwall = std::make_shared<FakeOfferwall>();
  AdManager* ads = nullptr;
  std::vector<float> volumes;
  std::vector<int> productions;
  std::vector<int> credited;
};

TEST_F(AdManagerTest, OnlyTheBottomBannerActsAndOnlyWhenAdvertsAreUp) {
  ads->ShowBanner(AdManager::BANNER_POS::TOP, false);
  ads->ShowBanner(AdManager::BANNER_POS::MIDDLE, true);
  ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  adverts->network = false;
  // With the network down even the bottom position is ignored, so the record keeps the single true
  // from the call before.
  ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
  EXPECT_EQ(adverts->bannerCalls, std::vector<bool>{true});
}

TEST_F(AdManagerTest, HidingPanelZeroPushesItsInertEntryAndShowsTheBanner) {
  auto manager = SceneManager::Instance();
  ads->ShowNativeAd(0, false);
  ASSERT_EQ(manager->GetLayerCloseList().size(), 1u);
  EXPECT_EQ(adverts->bannerCalls, std::vector<bool>{true});
  EXPECT_EQ(adverts->rectangleHides, 1);

  // With panel 1 showing, panel 0 is hidden a second time instead of the rectangle.
  ads->ShowNativeAd(1, true);
  // This call and the one before it together take the close list from 1 entry to 3, while the
  // rectangle count stays at 1.
  ads->ShowNativeAd(0, false);
  EXPECT_EQ(manager->GetLayerCloseList().size(), 3u);
  EXPECT_EQ(adverts->rectangleHides, 1);
  ads->ShowNativeAd(1, false);
  EXPECT_FALSE(ads->IsNativeAdShowing(1));
  ads->ShowNativeAd(2, false);  // not showing: the rectangle goes
  EXPECT_EQ(adverts->rectangleHides, 2);
  ads->ShowNativeAd(3, false);
  EXPECT_EQ(manager->GetLayerCloseList().size(), 3u);
}

TEST_F(AdManagerTest, RewardedVideoCallsBackOnceAndSpacesPaidVideos) {
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));
  std::vector<bool> results;
  // The last argument separates two kinds of request: after a finished video, false is refused for
  // a while and true is still allowed.
  ads->PlayVideoAds([&](bool ok) { results.push_back(ok); }, false);
  ASSERT_TRUE(adverts->closeVideo);
  // Music is muted when the video opens and comes back at 0.75 when it closes, which gives the two
  // recorded volumes below.
  EXPECT_EQ(volumes, std::vector<float>{0.0f});
  adverts->closeVideo(true);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(volumes, (std::vector<float>{0.0f, 0.75f}));
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  EXPECT_TRUE(ads->IsCanPlayVideoAds(true));
  // 59 * 60 frames of 1/60 s make 59 s, still inside the wait. The 61 frames that follow bring the
  // total to 3601 frames, just over 60 s, and paid videos are allowed again.
  engine_.StepFrames(59 * 60, kFrame);
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  engine_.StepFrames(61, kFrame);
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));

  adverts->videoLoaded = false;
  engine::Log::Capture capture;
  // With nothing loaded the callback is not invoked at all, not even with false, so results keeps
  // its one earlier entry. A caller cannot rely on being told.
  ads->PlayVideoAds([&](bool ok) { results.push_back(ok); }, true);
  EXPECT_TRUE(capture.Contains("視聴できる動画がない"));
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdManagerTest, OfferwallOpensOnlyWhenReady) {
  engine::Log::Capture capture;
  ads->ShowOfferWall();
  EXPECT_EQ(offerwall->shows, 0);
  EXPECT_TRUE(capture.Contains("offerwall_not_redy"));
  offerwall->ready = true;
  ads->ShowOfferWall();
  EXPECT_EQ(offerwall->shows, 1);
}

TEST_F(AdManagerTest, FirstPositiveBalanceIsSpentUngrantedThenBalancesAreCreditedOnceSpent) {
  Collect();
  ASSERT_EQ(offerwall->balanceAnswers.size(), 1u);
  // The whole 300 is spent at the offerwall although the player gets nothing for it. Once the
  // spend is confirmed the ignore preference reads 1, and from then on balances count, as the 120
  // below shows.
  offerwall->balanceAnswers[0](true, 300);
  ASSERT_EQ(offerwall->spends.size(), 1u);
  EXPECT_EQ(offerwall->spends[0].first, 300);
  EXPECT_TRUE(credited.empty());  // nothing before the spend is confirmed
  offerwall->spends[0].second(true);
  EXPECT_TRUE(credited.empty());  // the first balance of the installation
  EXPECT_EQ(prefs_.GetInt(AdManager::PREF_OFFERWALL_POINT_IGNORE), 1);

  Collect();
  offerwall->balanceAnswers[1](true, 120);
  offerwall->spends[1].second(true);
  offerwall->spends[1].second(true);  // a repeated confirmation changes nothing
  EXPECT_EQ(credited, std::vector<int>{120});
  EXPECT_EQ(productions, std::vector<int>{120});
  EXPECT_FALSE(ads->IsRewardRequestPending());
}

TEST_F(AdManagerTest, FailedOrUnansweredSpendNeverCredits) {
  // Marks the first balance as already used up, so a missing credit below can come only from the
  // spend and not from the first-balance rule.
  prefs_.SetInt(AdManager::PREF_OFFERWALL_POINT_IGNORE, 1);
  Collect();
  Collect();  // one request at a time
  ASSERT_EQ(offerwall->balanceAnswers.size(), 1u);
  offerwall->balanceAnswers[0](true, 50);
  offerwall->spends[0].second(false);
  EXPECT_TRUE(credited.empty());

  // The offerwall never confirms: the request is given up, then the balance is asked again.
  Collect();
  offerwall->balanceAnswers[1](true, 50);
  EXPECT_TRUE(ads->IsRewardRequestPending());
  // The timeout in seconds times 60 gives its length in frames; two more frames keep rounding from
  // leaving the clock just short of it.
  engine_.StepFrames(static_cast<int>(AdManager::kOfferwallAnswerTimeout * 60) + 2, kFrame);
  EXPECT_FALSE(ads->IsRewardRequestPending());
  EXPECT_TRUE(credited.empty());
  Collect();
  offerwall->balanceAnswers[2](true, 50);
  // Index 2 is the spend of the new request, while index 1 is still waiting for its answer. The
  // two stay separate, so confirming one does not credit the other.
  offerwall->spends[2].second(true);
  EXPECT_EQ(credited, std::vector<int>{50});
  // The late confirmation of the earlier spend credits that spend alone.
  offerwall->spends[1].second(true);
  EXPECT_EQ(credited, (std::vector<int>{50, 50}));
  EXPECT_EQ(offerwall->spends.size(), 3u);
}

TEST_F(AdManagerTest, ZeroOrFailedBalanceCreditsNothing) {
  Collect();
  offerwall->balanceAnswers[0](true, 0);
  // The zero balance has ended the first request, otherwise this second one would be dropped as
  // still pending and balanceAnswers[1] would not exist.
  Collect();
  offerwall->balanceAnswers[1](false, 0);
  EXPECT_TRUE(offerwall->spends.empty());
  EXPECT_FALSE(ads->IsRewardRequestPending());
  offerwall->connected = false;
  // Without a connection no balance is requested, so the count stays at the two earlier requests.
  Collect();
  EXPECT_EQ(offerwall->balanceAnswers.size(), 2u);
}

}  // namespace
