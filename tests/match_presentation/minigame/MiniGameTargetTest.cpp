/*
 * Plays balls at the mini game's board in a full screen and checks what its panels, frame and
 * check zone do to the score. A test enters the screen through the fixture, gives the ball a
 * position and a velocity, and lets the physics run for a few frames. Two flags on the ball and
 * the kinematic state of a panel's body then tell whether the contact counted.
 */
#include "match_presentation/minigame/MiniGameTarget.h"

#include <gtest/gtest.h>

#include <set>

#include "MiniGameFixture.h"

namespace {

using minigame_testing::MiniGameFixture;
using engine::Vector3;

class MiniGameTargetTest : public MiniGameFixture {
 protected:
  // Throws the screen's ball straight at a panel from a little in front of it.
  void ThrowAt(Scene_MiniGame& screen, const MiniGamePanel& panel, bool valid) {
    // Gravity is off and the ball is non-kinematic, so it flies straight along z: 1.2 units at 12
    // units a second take a tenth of a second. The valid flag is set before the throw because the
    // contact depends on it.
    MiniGameBall& ball = Ball(screen);
    ball.SetValid(valid);
    ball.rigid->SetIsKinematic(false);
    ball.rigid->SetUseGravity(false);
    screen.ballManager->PlaceAt(panel.transform().position() - Vector3{0.0f, 0.0f, 1.2f});
    ball.rigid->SetVelocity({0.0f, 0.0f, 12.0f});
    StepFrames(20);
  }
};

TEST_F(MiniGameTargetTest, EachVisitDealsThePanelsToTheirPlacesAnew) {
  auto places = [](Scene_MiniGame& screen) {
    std::vector<std::pair<float, float>> at;
    for (auto& panel : screen.targetObj->panels) at.emplace_back(panel->transform().position().x, panel->transform().position().y);
    return at;
  };
  // The places are listed in panel order. Comparing the lists shows who stands where, while
  // comparing them as sets drops the order and shows only which places are in use.
  std::vector<std::pair<float, float>> first = places(Enter());
  using Places = std::set<std::pair<float, float>>;
  EXPECT_EQ(Places(first.begin(), first.end()).size(), first.size()) << "a permutation: no two panels share a place";
  Manager().NextScene(SceneManager::SceneType::TITLE);
  StepFramesUntil([this] { return Manager().CheckNowScene(SceneManager::SceneType::TITLE) && !Manager().GetFadeFlg(); }, 600);
  std::vector<std::pair<float, float>> second = places(Enter());
  EXPECT_NE(second, first) << "a new visit deals again";
  EXPECT_EQ(Places(second.begin(), second.end()), Places(first.begin(), first.end())) << "over the same places";
}

TEST_F(MiniGameTargetTest, OnlyAValidBallScoresAndEachPanelCountsOnce) {
  Scene_MiniGame& screen = Enter();
  auto& panels = screen.targetObj->panels;
  MiniGamePanel& first = *panels[0];
  MiniGamePanel& second = *panels[1];
  MiniGamePanel& third = *panels[2];

  // The invalid throw comes first, while no panel has been hit, so a wrongly counted contact
  // cannot be mistaken for an earlier one.
  ThrowAt(screen, second, false);
  EXPECT_FALSE(second.IsHit()) << "a ball that has touched the floor scores nothing";
  EXPECT_TRUE(second.rigidBody->isKinematic()) << "and knocks nothing away";

  ThrowAt(screen, first, true);
  ASSERT_TRUE(first.IsHit());
  EXPECT_FALSE(first.rigidBody->isKinematic());
  EXPECT_GT(first.rigidBody->velocity().z, 0.0f) << "knocked away from the spiker";
  EXPECT_TRUE(Ball(screen).IsHit());

  // ThrowAt itself renews only the valid flag, and the same ball is thrown again: its points must
  // add to those of the first panel.
  ThrowAt(screen, third, true);
  EXPECT_TRUE(third.IsHit());
  EXPECT_EQ(screen.targetObj->GetPoint(), first.GetPoint() + third.GetPoint());
  // A direct second hit on a panel already down must leave the sum as it was.
  first.Hit();
  EXPECT_EQ(screen.targetObj->GetPoint(), first.GetPoint() + third.GetPoint()) << "a panel counts once";
}

TEST_F(MiniGameTargetTest, TheFrameAndTheCheckZoneEndTheBallsScoring) {
  Scene_MiniGame& screen = Enter();
  engine::GameObject* frame = screen.targetObj->gameObject().parent()->FindChild("Frame");
  ASSERT_NE(frame, nullptr);
  MiniGameBall& ball = Ball(screen);
  ball.rigid->SetIsKinematic(false);
  ball.rigid->SetUseGravity(false);
  Vector3 top = frame->FindChild("Top")->transform().position();
  screen.ballManager->PlaceAt(top - Vector3{0.0f, 0.0f, 1.2f});
  ball.rigid->SetVelocity({0.0f, 0.0f, 12.0f});
  StepFrames(20);
  EXPECT_FALSE(ball.IsValid()) << "the frame";

  // The frame has just cleared the flag. Without setting it again the last check would hold even
  // if the zone did nothing.
  ball.SetValid(true);
  Vector3 zone = screen.targetObj->gameObject().parent()->FindChild("CheckCollider")->transform().position();
  // The flight starts 1.5 in front of the zone and 8 units to the side of its centre, so the zone
  // is expected to reach about that far sideways.
  screen.ballManager->PlaceAt(zone + Vector3{8.0f, 0.0f, -1.5f});
  ball.rigid->SetVelocity({0.0f, 0.0f, 12.0f});
  StepFrames(20);
  EXPECT_FALSE(ball.IsValid()) << "the check zone behind the board";
}

}  // namespace
