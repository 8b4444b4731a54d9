/*
 * Plays the introduction of a match and checks its caption, the marking of the player's name
 * plate, and the timing from the touch to the explosion and the finish callback. A touch counts
 * once the start delay plus 2 s have passed; the plates, the explosion and the callback then
 * follow from that touch. The tests read widgets directly and measure sound times against the
 * real-time clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "framework/character/CharacterManager.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/productions/BattleStartProduction.h"
#include "tournament/productions/ProductionParts.h"

namespace {

using tournament_testing::TournamentFixture;

class BattleStartProductionTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    production = &Build<BattleStartProduction>("BattleStartProduction");
    Step();
  }
  void Start(int bench, float delay = 0.0f) {
    // Round 1, match 2 is fixed, so the caption is the same for both benches; the callback counts
    // its calls, which would reveal a double finish.
    production->Play(1, 2, "北第一高校", "南高校", bench, delay, [this] { ++finished; });
  }
  BattleStartProduction* production = nullptr;
  int finished = 0;
};

TEST(BattleCaptionTest, TheFinalIsNamedAndOtherRoundsCountInFullWidth) {
  EXPECT_EQ(ProductionParts::BattleCaption(3, 1), "決勝戦");
  EXPECT_EQ(ProductionParts::BattleCaption(3, 2), "決勝戦");
  EXPECT_EQ(ProductionParts::BattleCaption(2, 1), "２回戦 第１試合");
  EXPECT_EQ(ProductionParts::BattleCaption(1, 2), "１回戦 第２試合");
}

TEST_F(BattleStartProductionTest, ThePlayersPlateIsMarkedOnEitherSide) {
  for (int bench = 0; bench < 2; ++bench) {
    // The second pass replays the same production, so it also shows that the plate marked for
    // bench 0 loses its mark.
    Start(bench);
    EXPECT_EQ(production->schoolNameBack[static_cast<std::size_t>(bench)]->TextureName(), "underlay21");
    EXPECT_EQ(production->schoolNameBack[static_cast<std::size_t>(1 - bench)]->TextureName(), "underlay28");
  }
  EXPECT_EQ(production->battleDataText->text(), "１回戦 第２試合");
  EXPECT_EQ(production->schoolNameText[1]->text(), "南高校");
}

// The explosion follows the second spinning element by 0.3 s, whatever the first one does.
TEST_F(BattleStartProductionTest, TouchesWaitForTheGuideAndTheExplosionFollowsTheSecondElement) {
  // A late first element separates the two delays; an explosion timed from this one would miss the
  // expected moment.
  production->vsEffect[0]->Particle()->startDelay = 1.0f;
  const float second = production->vsEffect[1]->Particle()->startDelay;
  Start(0, 0.5f);
  // The guide is already up, but 2.3 s is short of the 0.5 + 2 = 2.5 s at which touches begin to
  // count.
  Seconds(2.3f);
  EXPECT_TRUE(CharacterManager::Instance()->IsActiveChara());
  Touch();  // inside the delay + 2 s
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(production->schoolNameBack[0]->Color().a, 0.0f) << "the plates wait for a counted touch";
  const double touched = engine::Time::RealtimeExact();
  Touch();
  Seconds(1.55f);
  EXPECT_FLOAT_EQ(production->schoolNameBack[0]->Color().a, 1.0f);
  EXPECT_FLOAT_EQ(production->schoolNameBack[0]->transform().localPosition().x, production->schoolNameBackDefPosX[0]);
  Seconds(1.0f);
  auto explosion = PlaysOf("EXPLOSION");
  ASSERT_EQ(explosion.size(), 1u);
  // From the touch: the 0.5 s delay again, 1 s, the second element's own delay, then 0.3 s, within
  // two and a half frames.
  EXPECT_NEAR(explosion.front().time - touched, 0.5 + 1.0 + second + 0.3, 2.5 / 60.0);
  Seconds(3.3f);
  // About 5.85 s after the counted touch the callback is still to come; the next 0.3 s must bring
  // it.
  EXPECT_EQ(finished, 0);
  Seconds(0.3f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(production->fade->Color().a, 1.0f) << "the cover stays for the screen change";
  EXPECT_FALSE(production->back->gameObject().activeSelf());
}

}  // namespace
