/*
 * Runs AdManager against the fixture's scripted SDKs and checks when adverts load, show, pay out
 * and bring the music back. A test typically wakes the manager, marks a unit as ready, calls the
 * manager and fires SDK events by hand. It then compares the recorded SDK calls, the stored
 * preferences, the music volumes and the answers gathered in results. Two kinds of time stay
 * apart: stepping frames moves delays such as the late interstitial and the load retry, while
 * advancing the clock moves the spacing between paid videos.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/datetime/TimeSpan.h"
#include "services/ads/AdvertFixture.h"

namespace {

using advert_testing::AdvertFixture;
using engine::AdvertEventType;
using engine::AdvertKind;

class AdManagerTest : public AdvertFixture {
 protected:
  // The fallback of -1 tells a counter that was never written from one that was put back to 0
  // after a due interstitial.
  int SkipCounter() const { return prefs.GetInt(AdManager::DEFINE_SKIP_AD, -1); }
  // Asks under the spacing rule, since the last argument false means that the limit applies. The
  // callback appends to results, so the length of results also shows whether it ran at all or ran
  // twice.
  void Play() {
    ads->PlayVideoAds([this](bool ok) { results.push_back(ok); }, false);
  }
  // Plays one video through to an earned reward, in the order reward, then close. The answer true
  // comes once for the pair: the close after a completion adds no second entry.
  void WatchVideo() {
    sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
    Play();
    FireReward(AdvertEventType::Completed);
    FireReward(AdvertEventType::Closed);
  }
  std::vector<bool> results;
};

// The manager is created here by hand because Wake() would step the frame and fire the start
// report in one go, hiding the states in between.
TEST_F(AdManagerTest, StartsTheSdksAtTheFirstFrameAndLoadsOnceTheyReport) {
  ads = engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
  EXPECT_FALSE(ads->IsAdInit());
  Step();
  EXPECT_TRUE(ads->IsAdInit());
  EXPECT_EQ(Calls("Initialise"), 1u);
  // The manager counts as initialised once it has asked for the start, but no unit is loaded until
  // the SDK's own Initialised event arrives.
  EXPECT_EQ(Calls("Load interstitial inter-unit"), 0u);
  Fire(AdvertKind::None, AdvertEventType::Initialised, "");
  EXPECT_EQ(Calls("Load interstitial inter-unit"), 1u);
  EXPECT_EQ(Calls("Load rewarded reward-unit"), 1u);
  EXPECT_EQ(Calls("Load rewarded video-zone"), 1u);
  EXPECT_EQ(offerwall->calls(), std::vector<std::string>{"Connect"});
}

TEST_F(AdManagerTest, InterstitialSkipsFiveRequestsThenShowsTheSixthASecondLate) {
  Wake();
  // Before a match screen was shown in this run nothing changes, not even the counter.
  ads->ShowFullScreen(0);
  ads->ShowFullScreen(0);
  EXPECT_EQ(SkipCounter(), -1);

  // From here the requests count. The two requests before it left the preference unwritten, so the
  // five skips start from nothing.
  ads->SetIsPlayedAnyMode(true);
  std::vector<int> counters;
  for (int request = 1; request <= 5; ++request) {
    ads->ShowFullScreen(0);
    counters.push_back(SkipCounter());
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5}));

  // Due, but none is loaded: nothing shows and the next request tries again.
  ads->ShowFullScreen(0);
  EXPECT_EQ(SkipCounter(), 5);
  sdk->SetReady(AdvertKind::Interstitial, "inter-unit", true);
  ads->ShowFullScreen(0);
  // The counter goes back to 0 when the request is accepted, a second before the advert is really
  // shown.
  EXPECT_EQ(SkipCounter(), 0);
  // 0.9 s is 54 frames and nothing shows yet; 9 more frames make 63, or 1.05 s, which is just past
  // the one-second delay.
  StepSeconds(0.9f);
  EXPECT_EQ(Calls("Show interstitial inter-unit"), 0u);
  StepSeconds(0.15f);
  EXPECT_EQ(Calls("Show interstitial inter-unit"), 1u);
  // The music is muted as the interstitial shows, and this is the first volume the manager has
  // asked for in the test.
  EXPECT_EQ(volumes, std::vector<float>{0.0f});
  EXPECT_EQ(prefs.SaveCount(), 0) << "the counter is written without a flush";
}

TEST_F(AdManagerTest, ARunThatWokeOfflineDoesNothingAndAnswersFalse) {
  // Must come before Wake(), because the state at waking decides for the whole run. With no
  // Initialise call recorded, Wake() also sends no start report.
  network->Set(engine::Reachability::NotReachable);
  Wake();
  network->Set(engine::Reachability::ViaLocalArea);  // coming online later changes nothing
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  sdk->SetReady(AdvertKind::Interstitial, "inter-unit", true);
  ads->SetIsPlayedAnyMode(true);
  // Seven requests are one more than an online run needs to show an interstitial, yet the counter
  // stays unwritten.
  for (int i = 0; i < 7; ++i) ads->ShowFullScreen(0);
  ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  ads->ShowTextPopUpAd();
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  EXPECT_FALSE(ads->IsCanPlayVideoAds(true));
  Play();
  StepSeconds(2.0f);
  EXPECT_FALSE(ads->IsAdInit());
  EXPECT_EQ(SkipCounter(), -1);
  EXPECT_TRUE(sdk->calls().empty());
  EXPECT_TRUE(offerwall->calls().empty());
  // A refused play leaves the callback uncalled; it does not report false.
  EXPECT_TRUE(results.empty());
}

TEST_F(AdManagerTest, PaidVideosAreSpacedSixtySecondsOnTheDeviceClock) {
  Wake();
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));
  WatchVideo();
  EXPECT_EQ(results, std::vector<bool>{true});
  // 1 marks a spacing that is running, with its start kept as text beside it.
  EXPECT_EQ(prefs.GetInt(AdManager::VIDEO_AD_FLG), 1);
  auto stamp = engine::DateTime::FromBinaryText(prefs.GetString(AdManager::VIDEO_AD_SAVE_TIME));
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->ToUniversalTime(), clock.UtcNow());

  // Ready again, so that the refusal below can come from the spacing alone and not from a missing
  // video.
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  StepSeconds(120.0f);  // game time does not count
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  EXPECT_TRUE(ads->IsCanPlayVideoAds(true)) << "no limit ignores the spacing";
  clock.Advance(engine::TimeSpan::FromSeconds(59));
  // At 59 s the limited check refuses and Play() leaves the show count at 1. At the same moment
  // the call without a limit raises it to 2.
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  Play();
  EXPECT_EQ(Calls("Show rewarded reward-unit"), 1u);
  ads->PlayVideoAds([this](bool ok) { results.push_back(ok); }, true);
  EXPECT_EQ(Calls("Show rewarded reward-unit"), 2u);
  FireReward(AdvertEventType::Completed);

  // The clock is now 119 s past the first reward and 60 s past the second, so exactly one full
  // spacing is enough after the later one.
  clock.Advance(engine::TimeSpan::FromSeconds(60));
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));
  // The flag reads 0 once the check above has found the spacing over.
  EXPECT_EQ(prefs.GetInt(AdManager::VIDEO_AD_FLG), 0);
  // No limit still needs a loaded video.
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", false);
  EXPECT_FALSE(ads->IsCanPlayVideoAds(true));
  engine::Log::Capture capture;
  ads->PlayVideoAds([this](bool ok) { results.push_back(ok); }, true);
  EXPECT_TRUE(capture.Contains("視聴できる動画がない"));
}

TEST_F(AdManagerTest, ADeviceClockSetBackBlocksVideosForOneSpacingAtMost) {
  Wake();
  WatchVideo();
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  // The stored stamp now lies 30 days ahead. Measured from it alone, the wait would last 30 days
  // and a minute. The check has to begin a new spacing at the set-back time, so 60 s later videos
  // are allowed again.
  clock.Advance(engine::TimeSpan::FromDays(-30));
  EXPECT_FALSE(ads->IsCanPlayVideoAds(false));
  clock.Advance(engine::TimeSpan::FromSeconds(60));
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));
}

TEST_F(AdManagerTest, OnlyAnEarnedRewardStartsTheSpacing) {
  Wake();
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  Play();
  FireReward(AdvertEventType::Closed);  // closed before the reward: no completion
  EXPECT_TRUE(results.empty());
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  Play();
  FireReward(AdvertEventType::ShowFailed);
  // A failed show answers false at once, whereas the early close above gave no answer.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Calls("Load rewarded reward-unit"), 3u);  // the first load, then after each end
  // The flag may be 0 or unwritten here; a 1 would mean that a spacing had begun without a reward.
  EXPECT_NE(prefs.GetInt(AdManager::VIDEO_AD_FLG), 1);
  sdk->SetReady(AdvertKind::Rewarded, "reward-unit", true);
  EXPECT_TRUE(ads->IsCanPlayVideoAds(false));
}

// The callback is handed over again before each of the three rounds, and each round adds one
// answer: a close without completion gives false, completion then close gives true, and a failed
// show gives false. The second and third rounds send the events without a new play request.
TEST_F(AdManagerTest, VideoNetworkCompletesUnlessSkipped) {
  Wake();
  sdk->SetReady(AdvertKind::Rewarded, "video-zone", true);
  ads->SetCompleteVideoAdCallBack([this](bool ok) { results.push_back(ok); });
  ads->PlayVideoNetworkAd();
  EXPECT_EQ(Calls("Show rewarded video-zone"), 1u);
  Fire(AdvertKind::Rewarded, AdvertEventType::Started, "video-zone");
  Fire(AdvertKind::Rewarded, AdvertEventType::Closed, "video-zone");
  ads->SetCompleteVideoAdCallBack([this](bool ok) { results.push_back(ok); });
  Fire(AdvertKind::Rewarded, AdvertEventType::Started, "video-zone");
  Fire(AdvertKind::Rewarded, AdvertEventType::Completed, "video-zone");
  Fire(AdvertKind::Rewarded, AdvertEventType::Closed, "video-zone");
  ads->SetCompleteVideoAdCallBack([this](bool ok) { results.push_back(ok); });
  Fire(AdvertKind::Rewarded, AdvertEventType::ShowFailed, "video-zone");
  EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
}

// Every close, failure and completion puts the music back at 0.75, a closed interstitial
// 0.1 s later; failed loads are retried 3 s later.
TEST_F(AdManagerTest, MusicComesBackAfterEveryCloseFailureAndCompletion) {
  struct Case {
    AdvertKind kind;
    const char* unit;
    AdvertEventType type;
    float volumeAfter;  // seconds until 0.75
    const char* load;
    // Loads counted right after the event; the next field is the total 3.1 s later and includes
    // these.
    std::size_t loadsAtOnce;
    std::size_t loadsAfterThree;
  };
  // A failed load goes from 0 to 1 because its retry waits. A close or a failed show loads at once
  // and must not load again later, hence 1 and 1. A completed reward loads nothing, because the
  // close that follows it does.
  const Case cases[] = {
      {AdvertKind::Interstitial, "inter-unit", AdvertEventType::LoadFailed, 0.0f, "Load interstitial inter-unit", 0, 1},
      {AdvertKind::Interstitial, "inter-unit", AdvertEventType::ShowFailed, 0.0f, "Load interstitial inter-unit", 1, 1},
      {AdvertKind::Interstitial, "inter-unit", AdvertEventType::Closed, 0.1f, "Load interstitial inter-unit", 1, 1},
      {AdvertKind::Rewarded, "reward-unit", AdvertEventType::Closed, 0.0f, "Load rewarded reward-unit", 1, 1},
      {AdvertKind::Rewarded, "reward-unit", AdvertEventType::ShowFailed, 0.0f, "Load rewarded reward-unit", 1, 1},
      {AdvertKind::Rewarded, "reward-unit", AdvertEventType::Completed, 0.0f, "Load rewarded reward-unit", 0, 0},
      {AdvertKind::Rewarded, "video-zone", AdvertEventType::Closed, 0.0f, "Load rewarded video-zone", 1, 1},
  };
  Wake();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::ToString(c.type)) + " " + c.unit);
    // One manager serves all the rows, so both records are emptied to count what this row's event
    // causes and nothing earlier.
    volumes.clear();
    sdk->ClearCalls();
    Fire(c.kind, c.type, c.unit);
    EXPECT_EQ(Calls(c.load), c.loadsAtOnce);
    if (c.volumeAfter > 0.0f) {
      EXPECT_TRUE(volumes.empty());
      StepSeconds(c.volumeAfter);
    }
    // Exactly one volume request is expected; putting the music back twice would fail here too.
    EXPECT_EQ(volumes, std::vector<float>{0.75f});
    StepSeconds(3.1f);
    EXPECT_EQ(Calls(c.load), c.loadsAfterThree);
  }
}

TEST_F(AdManagerTest, OnlyTheBottomBannerActs) {
  Wake();
  // Waking has already recorded the start and the first loads, which would spoil the comparison
  // with an empty list.
  sdk->ClearCalls();
  ads->ShowBanner(AdManager::BANNER_POS::TOP, true);
  ads->ShowBanner(AdManager::BANNER_POS::MIDDLE, true);
  EXPECT_TRUE(sdk->calls().empty());
  ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"ShowBanner banner-unit bottom", "HideBanner banner-unit"}));
}

TEST_F(AdManagerTest, TheUncalledOperationsDoWhatTheySay) {
  Wake();
  EXPECT_TRUE(ads->IsAdActive());
  EXPECT_FALSE(ads->IsShowNativeAd(3));
  EXPECT_FALSE(ads->IsLoadNativeAd(0));
  EXPECT_TRUE(ads->IsAndroid());
  EXPECT_FALSE(ads->ShowAppQuitDialog()) << "no exit dialog on this object";
  sdk->ClearCalls();
  ads->ShowNativeAd(3, true);
  ads->ShowImBanner(AdManager::BANNER_POS::BOTTOM);
  EXPECT_TRUE(sdk->calls().empty());
  // The medium rectangle takes the bottom banner's place: showing it hides the banner, and hiding
  // it brings the banner back.
  ads->ShowRectangle(true, AdManager::BANNER_POS::BOTTOM);
  EXPECT_EQ(Calls("ShowMediumRectangle rect-spot bottom"), 1u);
  EXPECT_EQ(Calls("HideBanner banner-unit"), 1u);
  ads->ShowRectangle(false);
  EXPECT_EQ(Calls("ShowBanner banner-unit bottom"), 1u);
  ads->ShowInterstitial(0);  // the same rule as a full-screen request
  // Still unwritten, because no mode was played in this run and that gate holds for this call as
  // well.
  EXPECT_EQ(SkipCounter(), -1);
  engine::Log::Capture capture;
  ads->CallbackRequestTrackingAuthorization(3);
  EXPECT_TRUE(capture.Contains("tracking authorization 3"));
  // Counted since the ClearCalls above, so 0 means that the authorization answer caused no second
  // start.
  EXPECT_EQ(Calls("Initialise"), 0u) << "already started at the first frame";
}

}  // namespace
