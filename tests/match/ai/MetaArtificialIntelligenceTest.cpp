/*
 * Brings a real match to its first serve and checks how players are ranked by distance from the
 * ball, when those lists are refreshed or left alone, and how a free court cell is found. The
 * tests move players or the ball by writing transforms, call the refresh methods by hand and read
 * the results straight back, so no frame has to run in between. Expected values are mostly
 * relations between readings or copies taken beforehand, not fixed distances.
 */
#include "match/ai/MetaArtificialIntelligence.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using engine::Vector3;
using match_testing::MatchFixture;

// The team analysis of the program's own match, at its first serve (the ball held, not free).
class MetaArtificialIntelligenceTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartMatchToServe();
    // Teams are numbered 0 and 1, so 1 - n names the side that is not serving.
    receiver = 1 - Referee().GetSetPlayTeamNo();
  }
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  MetaArtificialIntelligence& Meta() { return Team().MetaAi(); }
  BallManager& Ball() { return *BallManager::Instance(); }
  void Place(int teamNo, int slot, Vector3 pos) { Team().GetChara(teamNo, slot)->transform().SetPosition(pos); }
  int receiver = 1;
};

TEST_F(MetaArtificialIntelligenceTest, PlayersRankByDistanceFromTheBallWithTheLowerSlotFirstOnATie) {
  Vector3 ball = Ball().GetBallPos();
  // Slot 4 is placed before slot 2 at the same 0.2 offset, so slot 2 coming first cannot be due to
  // the order of placing.
  Place(receiver, 4, ball + Vector3{0.2f, 0.0f, 0.0f});
  Place(receiver, 2, ball - Vector3{0.2f, 0.0f, 0.0f});
  Meta().CalcDistanceFromBall();
  EXPECT_EQ(Meta().GetDistanceFromBallOrder(receiver, 0), 2);
  EXPECT_EQ(Meta().GetDistanceFromBallOrder(receiver, 1), 4);
  // Here the second argument is a slot; with the third argument given, as below, it is a rank.
  EXPECT_NEAR(Meta().GetDistanceFromBall(receiver, 2), Meta().GetDistanceFromBall(receiver, 4), 1e-5f);
  for (int order = 1; order < 7; ++order)
    EXPECT_LE(Meta().GetDistanceFromBall(receiver, order - 1, true), Meta().GetDistanceFromBall(receiver, order, true));
  // The other team's list read through `my` = false is the other team's own.
  EXPECT_FLOAT_EQ(Meta().GetDistanceFromBall(1 - receiver, 0, false), Meta().GetDistanceFromBall(receiver, 0, true));
  // A rank beyond the seven is refused, not read past the list.
  EXPECT_EQ(Meta().GetDistanceFromBallOrder(receiver, 7), -1);
  EXPECT_EQ(Meta().GetDistanceFromBall(receiver, 7, true), -1.0f);
}

TEST_F(MetaArtificialIntelligenceTest, TheLandingListsKeepTheirValuesWhileTheBallIsHeld) {
  ASSERT_FALSE(Ball().CheckBallState(BallManager::BallState::FREE));
  // The auto variables are copies, so UpdateData cannot change them and the comparisons below mean
  // something.
  auto landingBefore = Meta().distanceFromBallDropPrediPos;
  auto ballBefore = Meta().distanceFromBall;
  Place(receiver, 3, Ball().GetBallPos() + Vector3{0.0f, 0.0f, 0.5f});
  Meta().UpdateData();
  EXPECT_EQ(Meta().distanceFromBallDropPrediPos, landingBefore);
  EXPECT_NE(Meta().distanceFromBall, ballBefore);
  EXPECT_EQ(Meta().GetDistanceFromBallDropPrediPosOrder(receiver, 6), -1) << "six court slots only";
}

TEST_F(MetaArtificialIntelligenceTest, NothingIsRefreshedInTheMiniGameOrTheGacha) {
  for (auto mode : {GameSaveData::MainGameMode::MINI_GAME, GameSaveData::MainGameMode::GACHA}) {
    GameSaveData::SetSelectMainGameMode(mode);
    auto ballBefore = Meta().distanceFromBall;
    auto perBefore = Meta().ballPosPer;
    // Both a player and the ball are moved, so a refresh that did run would show up in the
    // comparisons below.
    Place(receiver, 3, Ball().GetBallPos() + Vector3{0.0f, 0.0f, 0.7f});
    Ball().GetBall()->transform().SetPosition(Ball().GetBallPos() + Vector3{1.0f, 0.0f, 1.0f});
    Meta().UpdateData();
    Meta().UpdateCharaDistribution();
    EXPECT_EQ(Meta().distanceFromBall, ballBefore);
    EXPECT_EQ(Meta().ballPosPer[0].x, perBefore[0].x);
    EXPECT_EQ(Meta().charaDistribution[0].Get(12, 0), 0);
  }
}

TEST_F(MetaArtificialIntelligenceTest, TheFreeSpaceSearchAnswersACellCentreOfTheCourt) {
  Meta().UpdateCharaDistribution();
  Vector3 corner = Field().fieldData.frontLeft->transform().position();
  Vector3 centre = Field().fieldData.GetCenterPos();
  Vector3 pos = Meta().GetSpacePos(centre, -2, 2, -2, 2, 0);
  EXPECT_NE(pos, corner) << "a cell was found";
  // Cell centres lie half a cell off the grid lines, counted from the corner.
  float cellsZ = (pos.z - corner.z) / Meta().charaDistributionSplitSize.y;
  // A centre 2.5 cells from the corner leaves 2.5 - 2 = 0.5; floor gives 0.5 for -2.5 as well, so
  // the direction of counting does not matter.
  EXPECT_NEAR(cellsZ - std::floor(cellsZ), 0.5f, 1e-3f);
  EXPECT_NEAR(Meta().charaDistributionSplitSize.x * 25.0f, Field().fieldData.HalfCourtSize().x, 1e-4f);
}

}  // namespace
