/*
 * Plays the opening announcement of a tournament and checks its layout, its touch timing, where it
 * leads and its reset. Play takes a delay, the headline, a level number and an optional
 * first-visit flag. Without that flag a counted touch closes the announcement in half a second and
 * starts the tournament music; with it, the touch moves straight on to the team slots and the
 * music stays off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/productions/OpenProduction.h"

namespace {

using tournament_testing::TournamentFixture;

class OpenProductionTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    production = &Build<OpenProduction>("OpenProduction");
    Step();
  }
  float FontSize() const { return static_cast<float>(production->tournamentNameText->fontSize()); }
  float BallX() const { return production->ballSprite->transform().localPosition().x; }
  bool Dimmed() const { return production->fade->gameObject().activeSelf(); }
  static AudioManager& Audio() { return *AudioManager::Instance(); }

  OpenProduction* production = nullptr;
};

TEST_F(OpenProductionTest, ThePlateWidensForLongNamesAndShrinksForTheLongestRegion) {
  struct Case {
    std::string name;
    int type;
    // Extra width in tenths of the font size. The cases fit one tenth for each character past
    // four: five characters give 1 and seven give 3.
    float extraTenths;
    std::string picture;
    float scale;
  };
  const std::vector<Case> cases = {
      {"全国大会", 2, 0.0f, "underlay46", 1.0f},
      {"東京都大会", 0, 1.0f, "underlay03", 1.0f},
      {"北海道東北大会", 1, 3.0f, "underlay45", 0.85f},
  };
  const float width = production->headLineBackWidth;
  const float ballX = production->headLineBallDefPos.x;
  ASSERT_GT(width, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same production is replayed, while the expected values start from the stored defaults,
    // so widening must not add up from one case to the next.
    production->Play(0.0f, c.name, c.type);
    const float extra = FontSize() * 0.1f * c.extraTenths;
    EXPECT_FLOAT_EQ(production->tournamentNameBack->DimensionsX(), width + extra);
    // The ball moves left by half the extra width: at font size 40, three tenths widen the plate
    // by 12 and shift the ball by 6.
    EXPECT_FLOAT_EQ(BallX(), ballX - extra * 0.5f);
    EXPECT_EQ(production->tournamentNameBack->TextureName(), c.picture);
    EXPECT_FLOAT_EQ(production->tournamentNameBack->transform().localScale().x, c.scale);
    EXPECT_EQ(production->tournamentNameText->text(), c.name);
  }
}

TEST_F(OpenProductionTest, TouchesCountOnlyFromThreeSecondsAfterTheBurstAndRestartTheMusic) {
  Mark();
  production->Play(0.0f, "全国大会", 2);
  EXPECT_TRUE(production->IsPlay());
  At(1.0f);
  Touch();
  At(4.25f);
  EXPECT_EQ(Plays("TOURNAMENT_OPEN"), 1) << "the burst came at 1.5 s";
  Touch();  // still inside the three seconds after the burst
  // The burst at 1.5 s plus three seconds puts the limit at 4.5 s; both earlier touches must have
  // left the announcement open.
  At(4.55f);
  ASSERT_TRUE(production->IsPlay());
  ASSERT_TRUE(Dimmed());
  EXPECT_FALSE(Audio().IsBgmPlaying(AudioManager::BGM_INDEX::TOURNAMENT));
  Touch();
  At(4.95f);
  EXPECT_TRUE(production->IsPlay()) << "the close takes half a second";
  // The touch at 4.55 s plus the half-second close ends near 5.05 s, between the two checks.
  At(5.2f);
  EXPECT_FALSE(production->IsPlay());
  EXPECT_FALSE(Dimmed());
  EXPECT_TRUE(Audio().IsBgmPlaying(AudioManager::BGM_INDEX::TOURNAMENT));
  EXPECT_FLOAT_EQ(Audio().GetSource(AudioManager::BGM_INDEX::TOURNAMENT)->volume(), 0.375f);
}

TEST_F(OpenProductionTest, TheFirstVisitMovesOnToTheTeamSlotsWithTheMusicStopped) {
  production->Play(0.0f, "県大会", 0, true);
  Seconds(4.6f);
  Touch();
  // No half-second close on this path: play has ended as soon as the touch is handled.
  EXPECT_FALSE(production->IsPlay());
  EXPECT_EQ(Manager().GetNextScene(), program_testing::Scene::SCHOOL_EDIT_SELECT);
  EXPECT_FALSE(Audio().IsBgmPlaying(AudioManager::BGM_INDEX::TOURNAMENT));
}

TEST_F(OpenProductionTest, EnablingReturnsEveryElementToHidden) {
  production->Play(0.0f, "全国大会", 2);
  // Past the burst at 1.5 s, so the elements are on screen when the object is switched off and on.
  Seconds(2.0f);
  production->gameObject().SetActive(false);
  production->gameObject().SetActive(true);
  EXPECT_FALSE(production->IsPlay());
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(production->tournamentNameBack->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(production->tournamentNameText->color().a, 0.0f);
  EXPECT_EQ(production->openEffect->Particle()->particleCount(), 0);
}

}  // namespace
