/*
 * Starts the score board's production for given scores and reads back the digit sprites, their
 * places, scales and turns. PlayAddScoreProduction takes the scorer and the pair of scores in team
 * order, and lays out the digits within the call, so most checks need no stepping. Time is stepped
 * just for the turn of the numbers and the hiding of the board. The board remembers earlier
 * productions, so the order of calls within a test matters.
 */
#include "match_presentation/display/AddScoreProduction.h"

#include <gtest/gtest.h>

#include "../PresentationFixture.h"

namespace {

using presentation_testing::PresentationFixture;

class AddScoreProductionTest : public PresentationFixture {
 protected:
  AddScoreProduction& Board() { return *Display().addScoreProduction; }
  // Indexed by team, not by who scored.
  AddScoreProduction::ScoreObj& Obj(int team) { return Board().scoreObj[team]; }
  static std::string Name(const engine::Ref<engine::Sprite>& digit) { return digit->currentName(); }
  static float X(const engine::Ref<engine::Sprite>& digit) { return digit->transform().localPosition().x; }
};

// 9 against 10: everything small, the two-digit score split about its anchor, the one-digit
// score centred, the scorer's digits gold; the board hides itself after its 1.65 s.
TEST_F(AddScoreProductionTest, NineAgainstTenIsDrawnSmallAndSplit) {
  StartPresented();
  // The return value is how long the board stays up, and the steps at the end of the test are
  // chosen around it.
  EXPECT_FLOAT_EQ(Display().PlayAddScoreProduction(1, {9, 10}), 1.65f);
  EXPECT_TRUE(Board().addScoreObj->activeSelf());
  EXPECT_FLOAT_EQ(Board().hyphen->transform().localScale().x, AddScoreProduction::SmallCharSize);
  // Index 0 is the units digit and index 1 the tens. For 10, the 0 stands at +73.5 on the right
  // and the 1 at -73.5 on the left.
  EXPECT_EQ(Name(Obj(1).score[0]), "point_0_gold");
  EXPECT_EQ(Name(Obj(1).score[1]), "point_1_gold");
  EXPECT_FLOAT_EQ(X(Obj(1).score[0]), 73.5f);
  EXPECT_FLOAT_EQ(X(Obj(1).score[1]), -73.5f);
  EXPECT_FLOAT_EQ(Obj(1).score[0]->transform().localScale().x, AddScoreProduction::SmallCharSize);
  EXPECT_EQ(Name(Obj(0).score[0]), "point_9");
  EXPECT_FLOAT_EQ(X(Obj(0).score[0]), 0.0f);
  // A score below ten needs no tens digit, so its sprite is switched off rather than showing a
  // leading 0.
  EXPECT_FALSE(Obj(0).score[1]->gameObject().activeSelf());
  EXPECT_FALSE(Obj(0).beforeScoreAnchor->activeSelf()) << "only the scorer shows its previous number";
  EXPECT_EQ(Name(Obj(1).beforeScore[0]), "point_9") << "the first production's previous number is plain";
  StepSeconds(1.6);
  EXPECT_TRUE(Board().addScoreObj->activeSelf());
  // 1.6 + 0.1 = 1.7 s, just past the board's 1.65 s.
  StepSeconds(0.1);
  EXPECT_FALSE(Board().addScoreObj->activeSelf());
}

TEST_F(AddScoreProductionTest, FromTheSecondPointThePreviousNumberIsGoldAndTheNewTurnsIn) {
  StartPresented();
  // The first call is there to make the second one a later production, whose previous number is
  // gold instead of plain.
  Display().PlayAddScoreProduction(0, {1, 0});
  Display().PlayAddScoreProduction(0, {2, 0});
  EXPECT_EQ(Name(Obj(0).beforeScore[0]), "point_1_gold");
  EXPECT_EQ(Name(Obj(0).score[0]), "point_2_gold");
  EXPECT_EQ(Name(Obj(1).score[0]), "point_0") << "the other side stays plain";
  // Both scores have one digit, so the hyphen keeps its full size.
  EXPECT_FLOAT_EQ(Board().hyphen->transform().localScale().x, 1.0f);
  StepSeconds(0.75);
  // A finished turn can read as 360 degrees, which the remainder folds back to 0.
  auto yaw = [](const engine::Ref<engine::GameObject>& o) { return std::fmod(o->transform().localEulerAngles().y, 360.0f); };
  EXPECT_NEAR(yaw(Obj(0).beforeScoreAnchor), 90.0f, 0.5f) << "the old number edge-on";
  EXPECT_NEAR(yaw(Obj(0).scoreAnchor), 0.0f, 0.5f) << "the new one faces the player again";
}

TEST_F(AddScoreProductionTest, InATwoPlayerMatchTheBoardFacesTheScorer) {
  // The mode is set before the match starts, so that the match is built for two players.
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
  StartPresented();
  Display().PlayAddScoreProduction(1, {0, 1});
  EXPECT_NEAR(Board().addScoreObj->transform().localEulerAngles().z, 180.0f, 0.01f);
  // The second point goes to the other team, which shows that the turn is set anew for each
  // production and does not linger.
  Display().PlayAddScoreProduction(0, {1, 1});
  EXPECT_NEAR(Board().addScoreObj->transform().localEulerAngles().z, 0.0f, 0.01f);
}

}  // namespace
