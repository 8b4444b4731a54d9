/*
 * Tests the roulette that decides which side attacks first, on the loading panel that carries it.
 * Starting a load starts the roulette with the panel's load time; the tests then restart it with
 * times of their own and step frames until it stops. They follow the strip's bottom item and the
 * stop number, and check that the result reaches the game's save data.
 */
#include "setup/area/TurnOrderRouletteManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../SetupFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdManager.h"

namespace setup_testing {
namespace {

class TurnOrderRouletteManagerTest : public SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    Launch();
    GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
    // The roulette spins on the loading panel, shown and started as the court screen does.
    AdManager::instance->ShowNativeAd(0, true);
    // Starting the load also starts the roulette, so each test begins with one already spinning; a
    // later StartRoulette call replaces it.
    AdManager::instance->NativeLoadStart([] {});
    ASSERT_TRUE(Panel().rouletteManager);
    roulette = Panel().rouletteManager->GetComponent<TurnOrderRouletteManager>();
    ASSERT_NE(roulette, nullptr);
  }
  static NativeAdManager& Panel() { return *AdManager::instance->imNativeAdParam[0].adObj; }
  float BottomY() { return roulette->RouletteObj()[static_cast<std::size_t>(roulette->BottomRouletteNo())]->transform().localPosition().y; }
  // Runs a roulette to its stop; the largest fall of one item in one frame.
  float RunToStop(float seconds) {
    roulette->StartRoulette(seconds);
    float largest = 0.0f;
    // The frame limit keeps a roulette that never stops from hanging the test; the callers' checks
    // then fail instead.
    for (int frame = 0; frame < 2000 && roulette->IsRoulette(); ++frame) {
      int bottom = roulette->BottomRouletteNo();
      float before = BottomY();
      Step();
      // When the bottom item changes within a frame, the two heights belong to different items and
      // their difference is no fall, so that frame is left out.
      if (roulette->BottomRouletteNo() == bottom) largest = std::max(largest, before - BottomY());
    }
    return largest;
  }
  TurnOrderRouletteManager* roulette = nullptr;
};

TEST_F(TurnOrderRouletteManagerTest, EachLoadOfThePanelSpinsItsOwnRouletteForTheLoadTime) {
  EXPECT_TRUE(roulette->gameObject().activeInHierarchy());
  EXPECT_TRUE(roulette->gameObject().IsChildOf(Panel().gameObject()));
  EXPECT_TRUE(roulette->IsRoulette());
  EXPECT_FLOAT_EQ(roulette->RouletteTime(), Panel().LOAD_TIME);
  // The next load starts the strip over with the new time, from the bottom item.
  Step(30);
  AdManager::instance->NativeLoadStart([] {});
  EXPECT_FLOAT_EQ(roulette->RouletteTime(), Panel().LOAD_TIME);
  EXPECT_EQ(roulette->BottomRouletteNo(), 0);
  EXPECT_FLOAT_EQ(BottomY(), 0.0f);
}

TEST_F(TurnOrderRouletteManagerTest, TheFirstRouletteLetsTeamZeroStartAndLaterOnesDrawEitherSide) {
  float largest = RunToStop(0.5f);
  EXPECT_FALSE(roulette->IsRoulette());
  EXPECT_EQ(roulette->GetStopRouletteNo(), 0);
  EXPECT_EQ(roulette->BottomRouletteNo(), 0);
  EXPECT_FLOAT_EQ(BottomY(), 0.0f);
  EXPECT_TRUE(GameSaveData::IsFirstPlayerFirstAttack());
  EXPECT_EQ(Pref(TurnOrderRouletteManager::FIRST_PLAY), 1);
  // One frame's fall is bounded by the highest speed that can be drawn times 0.015, with a little
  // room for rounding.
  EXPECT_LE(largest, roulette->ROULETTE_SPEED_SEED.max * 0.015f + 1e-3f);

  std::set<int> stops;
  // Both sides have to turn up within these runs. At even odds, twelve runs would all land on one
  // side about 2 times in 4096.
  for (int run = 0; run < 12; ++run) {
    RunToStop(0.3f);
    stops.insert(roulette->GetStopRouletteNo());
    EXPECT_EQ(roulette->BottomRouletteNo(), roulette->GetStopRouletteNo());
    EXPECT_EQ(GameSaveData::IsFirstPlayerFirstAttack(), roulette->GetStopRouletteNo() == 0);
  }
  EXPECT_EQ(stops, (std::set<int>{0, 1}));
}

TEST_F(TurnOrderRouletteManagerTest, TheSideIsFixedWhenTheSlowingEndsAtNineTenthsOfTheLoadTime) {
  roulette->StartRoulette(5.0f);
  // Nine tenths of 5 seconds is 4.5. At 60 frames a second, these 264 frames end at 4.4 seconds,
  // just before the side is fixed, and the 12 below end at 4.6, just after.
  Step(static_cast<int>(4.4f * 60));
  EXPECT_FALSE(roulette->IsRouletteStop());
  EXPECT_GT(roulette->NowRouletteSpeed(), 0.1f * roulette->ROULETTE_SPEED_SEED.min);
  Step(12);
  EXPECT_TRUE(roulette->IsRouletteStop());
  // From then on the speed stays at a tenth of the drawn one until the stop item comes down.
  EXPECT_GE(roulette->NowRouletteSpeed(), 0.1f * roulette->ROULETTE_SPEED_SEED.min - 1e-2f);
  // The drawn speed isn't known here, so the slowed one is checked against a tenth of each end of
  // the range it is drawn from.
  EXPECT_LE(roulette->NowRouletteSpeed(), 0.1f * roulette->ROULETTE_SPEED_SEED.max + 1e-2f);
}

TEST_F(TurnOrderRouletteManagerTest, TwoPlayersSeeTheTwoSideSetAndTheOtherModesTheSinglePlaySet) {
  struct Case {
    Mode mode;
    bool battle;
  };
  for (Case c : {Case{Mode::SINGLE, false}, Case{Mode::TOURNAMENT, false}, Case{Mode::NETWORK, false},
                 Case{Mode::MULTI, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameSaveData::SetSelectMainGameMode(c.mode);
    // The mode is read when a roulette starts, so the same object can be restarted for each case
    // and must switch sets each time.
    roulette->StartRoulette(1.0f);
    EXPECT_EQ(roulette->battleAttackAnchor->Child(0)->activeSelf(), c.battle);
    EXPECT_EQ(roulette->singleAttackAnchor->Child(0)->activeSelf(), !c.battle);
    // The strip's items must hang under the anchor of the set that is shown, or they would spin
    // out of sight.
    EXPECT_EQ(roulette->RouletteObj()[0]->parent(), c.battle ? roulette->battleAttackAnchor.get() : roulette->singleAttackAnchor.get());
  }
}

}  // namespace
}  // namespace setup_testing
