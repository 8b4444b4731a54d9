/*
 * Steps a fireworks launcher frame by frame and checks when it launches, which kinds and colours
 * it picks, when its sounds play and how long its fireworks last. The launcher is reached through
 * the victory production that holds it, so a test that builds a new production has to fetch the
 * launcher pointer again. Tests set the rate and the enabled kinds before starting play, because
 * the first launch falls in the first playing frame. A rate of 5 gives a launch every 2 s and a
 * rate of 10 one every second.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/fireworks/FireWorksManager.h"
#include "tournament/productions/VictoryProduction.h"

namespace {

using tournament_testing::Kind;
using tournament_testing::TournamentFixture;
using Type = GameSaveData::TournamentType;

// The launcher as the victory production holds it.
class FireWorksManagerTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    victory = &Build<VictoryProduction>("VictoryProduction");
    manager = victory->fireWorksManager.get();
    Step();
  }
  void TearDown() override {
    // Queued values outlive the fixture, so a draw left unused here would feed the next test's
    // launches.
    engine::Random::ClearQueued();
    TournamentFixture::TearDown();
  }
  void OnlyKind(int kind) {
    // The flag comes first and the index second; every other kind is switched off in the same
    // pass.
    for (int i = 0; i < manager->FireworksTypeNum(); ++i) manager->SetIsCreateEffective(i == kind, i);
  }
  // Steps `seconds`, noting the kind and time of every launch.
  void Watch(float seconds) {
    for (int i = 0; i < Frames(seconds); ++i) {
      Step();
      // A launch restarts the launcher's clock, which then runs on for the rest of the frame.
      if (manager->nowTime < 1.5f / 60.0f) {
        // The limit is one and a half frames: the clock reads about 1/60 s at the end of the
        // launching frame and 2/60 s one frame later, so a launch is noted once.
        kinds.push_back(manager->createFirworksType);
        times.push_back(Now());
      }
    }
  }
  // Needs at least one firework in the list, since back() on an empty one is undefined.
  FireWorksEffect& Newest() { return *manager->createEffectList.back(); }

  VictoryProduction* victory = nullptr;
  FireWorksManager* manager = nullptr;
  std::vector<int> kinds;
  std::vector<float> times;
};

TEST_F(FireWorksManagerTest, AnIndexOutOfRangeIsLoggedAndClamped) {
  ASSERT_EQ(manager->FireworksTypeNum(), 5);
  // Kind 0 on and kind 4 off is the opposite of what the two clamped calls write, so both changes
  // show.
  OnlyKind(0);
  engine::Log::Capture log;
  manager->SetIsCreateEffective(true, 7);
  EXPECT_TRUE(log.Contains("index is out of range : 7"));
  EXPECT_TRUE(manager->isCreateEffective[4]);
  manager->SetIsCreateEffective(false, -1);
  EXPECT_TRUE(log.Contains("index is out of range : -1"));
  EXPECT_FALSE(manager->isCreateEffective[0]);
}

TEST_F(FireWorksManagerTest, EachLevelLaunchesItsKindsAtItsRateFromTheFirstPlayingFrame) {
  struct Case {
    Type level;
    float interval;
    std::set<int> allowed;
  };
  const std::vector<Case> cases = {{Type::PREFECTURAL_COMPE, 2.0f, {0}},
                                   {Type::REGIONAL_COMPE, 1.0f, {0, 1, 2}},
                                   {Type::NATIONAL_COMPE, 1.0f, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    GameSaveData::SetNowTournamentType(c.level);
    // A fresh launcher each time: its clock starts at the interval of its first rate.
    victory->gameObject().SetActive(false);
    victory = &Build<VictoryProduction>("VictoryProduction");
    // The old pointer still leads to the launcher of the production just switched off.
    manager = victory->fireWorksManager.get();
    kinds.clear();
    times.clear();
    victory->SettingCreateFireworksType();
    manager->SetIsPlay(true);
    const float start = Now();
    Watch(11.9f);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.front() - start, 1.0f / 60.0f, 1e-3f) << "the first launch comes in the first playing frame";
    // The extra one is the launch at the start: 11.9 s gives 5 + 1 = 6 launches at 2 s and 11 + 1
    // = 12 at 1 s. Stopping short of 12 s keeps a launch off the very end of the watch.
    EXPECT_EQ(static_cast<int>(times.size()), static_cast<int>(11.9f / c.interval) + 1);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], c.interval, 1.5f / 60.0f);
    const std::set<int> launched(kinds.begin(), kinds.end());
    for (int kind : launched) EXPECT_TRUE(c.allowed.contains(kind)) << kind;
    if (c.allowed.size() > 1) {
      EXPECT_GT(launched.size(), 1u) << "the kinds are drawn at random";
    }
  }
}

TEST_F(FireWorksManagerTest, WhiteSystemsTakeTheColourBeforeThemAndOthersDrawTheirOwn) {
  manager->createRate = 10.0f;
  OnlyKind(0);  // rocket and burst both white in the template
  manager->SetIsPlay(true);
  Step();
  ASSERT_EQ(manager->createEffectList.size(), 1u);
  FireWorksEffect& plain = Newest();
  ASSERT_EQ(plain.GetParticleNum(), 2);
  EXPECT_EQ(plain.GetColor(1), plain.GetColor(0));
  EXPECT_EQ(plain.GetColor(0).a, 1.0f);

  OnlyKind(1);  // rocket white, first burst tinted, second white
  // At rate 10 the second launch comes 1 s after the first, so 1.1 s is enough for Newest() to be
  // of kind 1.
  Seconds(1.1f);
  FireWorksEffect& mixed = Newest();
  ASSERT_EQ(mixed.GetParticleNum(), 3);
  EXPECT_NE(mixed.GetColor(1), mixed.GetColor(0));
  EXPECT_EQ(mixed.GetColor(2), mixed.GetColor(1));
  for (int i = 0; i < 3; ++i) {
    engine::Color c = mixed.GetColor(i);
    EXPECT_GE(c.r, 0.5f);
    EXPECT_GE(c.g, 0.5f);
    EXPECT_GE(c.b, 0.5f);
  }
}

TEST_F(FireWorksManagerTest, TheExplosionSoundsWhenTheStretchedRocketBurns) {
  manager->createRate = 10.0f;
  OnlyKind(0);
  // The launch's draws in order: x, y, then the rocket's stretch.
  engine::Random::QueueFloat(0.0f);
  engine::Random::QueueFloat(100.0f);
  engine::Random::QueueFloat(1.1f);
  manager->SetIsPlay(true);
  // A second launch at 1 s falls inside this time with unqueued draws, which is why the checks
  // below read the front entries.
  Seconds(1.5f);
  auto shoot = PlaysOf("FIREWORKS_SHOOT_UP");
  auto explode = PlaysOf("FIREWORKS_EXPLO");
  ASSERT_FALSE(shoot.empty());
  ASSERT_FALSE(explode.empty());
  EXPECT_FLOAT_EQ(manager->createEffectList.front()->GetParticle()[0]->startLifetime, 1.1f);
  EXPECT_NEAR(explode.front().time - shoot.front().time, 1.1, 1.5 / 60.0);
  EXPECT_FLOAT_EQ(shoot.front().volume, 0.25f);
}

TEST_F(FireWorksManagerTest, PlayingAgainKeepsTheListAndFireworksLeaveWhenTheirTimeIsUp) {
  manager->createRate = 5.0f;
  manager->SetIsPlay(true);
  Seconds(2.1f);
  ASSERT_EQ(manager->createEffectList.size(), 2u);
  manager->SetIsPlay(true);
  EXPECT_EQ(manager->createEffectList.size(), 2u);
  engine::GameObject* first = &manager->createEffectList.front()->gameObject();
  EXPECT_TRUE(first->IsChildOf(*manager->fireWorksCreate));
  // The first firework is now about 3.7 s old and the second 1.7 s, while the third launch is not
  // due until 4 s.
  Seconds(1.6f);
  EXPECT_EQ(manager->createEffectList.size(), 1u) << "the first one lived its 3.5 s";
  manager->Clear();
  EXPECT_TRUE(manager->createEffectList.empty());
}

TEST_F(FireWorksManagerTest, FadingOutShortensTheLifeOfEveryParticleInFlight) {
  manager->createRate = 10.0f;
  OnlyKind(0);
  manager->SetIsPlay(true);
  Step();
  // Launching stops here, so Newest() still means this firework after the 1.2 s, past the time of
  // a second launch.
  manager->SetIsPlay(false);
  Seconds(1.2f);
  engine::ParticleSystem& burst = *Newest().GetParticle()[1];
  ASSERT_GT(burst.particleCount(), 0);
  const float left = burst.RemainingLifetimes().front();
  // With at least 0.6 s left, the particles could not run out by themselves within the short wait
  // below.
  ASSERT_GT(left, 0.6f);
  manager->FadeOut(5.0f);
  // Life drains at the normal 1 s plus 5 s per second, so 0.9 s left is gone after 0.15 s; the
  // 0.05 s covers frame steps.
  Seconds(left / 6.0f + 0.05f);
  EXPECT_EQ(burst.particleCount(), 0) << "5 s of extra life lost per second";
}

}  // namespace
