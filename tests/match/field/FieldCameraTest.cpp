/*
 * Drives the match camera through its poses and reads it back as local position, pitch and
 * viewport points. The first fixture puts doubles into the match so that the tests place the ball
 * and change the referee's state themselves; the second plays real rallies and watches what stays
 * in view. Poses are glided to, so the tests step match time before they compare, with tolerances
 * that allow for the last of the glide.
 */
#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "match/field/FieldManager.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"

namespace {

using engine::Vector3;
using match_testing::MatchDoubles;
using match_testing::MatchFixture;
using State = MainGameManager::GameState;

class FieldCameraTest : public MatchFixture {
 protected:
  void Start() {
    // The hook has to be in place before StartMatch, which builds the match whose context it
    // receives.
    Scene_MainGame::contextHook = [this](MatchContext& context) { doubles.Install(context); };
    StartMatch();
  }
  engine::Transform& Camera() { return Field().cameradData.camera->transform(); }
  void StepUntilState(State state) {
    // ASSERT_GT needs a function returning void, and on failure it leaves only this helper: the
    // calling test runs on with the state not reached.
    ASSERT_GT(StepFramesUntil([&] { return Referee().GetGameState() == state; }, 3000), 0);
  }

  MatchDoubles doubles;
};

TEST_F(FieldCameraTest, OneDeviceMatchOverviewThenServePose) {
  Start();
  EXPECT_NEAR(Camera().localEulerAngles().x, 70.0f, 1e-3f);
  Vector3 root = Field().cameradData.root->transform().localPosition();
  EXPECT_EQ(root, (Vector3{0, 29, -11.5f}));
  EXPECT_EQ(Camera().localPosition(), Field().cameradData.defPos);
  StepUntilState(State::SERVE);
  StepSeconds(4.0);
  // The serve pose: 11 below the root, pitched to 40, pulled back towards team 0's end.
  EXPECT_NEAR(Camera().localPosition().y, -11.0f, 0.05f);
  EXPECT_NEAR(Camera().localEulerAngles().x, 40.0f, 0.1f);
  EXPECT_NEAR(Field().cameraOffsetZ, 0.7f, 0.01f);
  // The anchor is brought into the root's space to be comparable with the camera's local position.
  // With a view 10 high, the camera would stand 7 behind the serve anchor.
  Vector3 serve = Field().cameradData.root->transform().InverseTransformPoint(
      Field().GetServeAnchor(0)->transform().position());
  EXPECT_NEAR(Camera().localPosition().z, serve.z - Field().cameradData.viewSize.y * 0.7f, 0.1f);
}

TEST_F(FieldCameraTest, AfterTheRallyTheCameraHoldsOneSecondThenReturns) {
  Start();
  StepUntilState(State::SERVE);
  // The drop point lies off centre so that the rally pose moves away from defPos. The last check
  // needs that distance: with held equal to defPos it would compare 0 with 0 and fail.
  doubles.ball.drop = Field().fieldData.GetCenterPos() + Vector3{2, 0, 4};
  doubles.ball.lastHit = &doubles.team.players[0][0];
  Referee().ChangeStateInPlay(0.0f);
  StepSeconds(3.0);
  Vector3 rally = Camera().localPosition();
  Referee().InCourt(1);
  StepSeconds(0.9);
  Vector3 held = Camera().localPosition();
  EXPECT_NEAR((held - rally).Magnitude(), 0.0f, 0.05f) << "held for the first second";
  // This makes 1.9 seconds since the ball landed, so the glide has had about 0.9 seconds to cover
  // more than half of the way back.
  StepSeconds(1.0);
  Vector3 def = Field().cameradData.defPos;
  EXPECT_LT((Camera().localPosition() - def).Magnitude(), (held - def).Magnitude() * 0.5f) << "gliding back";
}

TEST_F(FieldCameraTest, TwoPlayerMatchLooksStraightDownAndNeverPullsBack) {
  // The mode is chosen before Start because the poses checked straight afterwards come from the
  // match's set-up.
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
  Start();
  EXPECT_NEAR(Camera().localEulerAngles().x, 90.0f, 1e-3f);
  EXPECT_EQ(Field().cameradData.root->transform().localPosition(), (Vector3{0, 35, 0}));
  EXPECT_EQ(Field().cameraWorkData.offsetZ, (std::array<float, 2>{0, 0}));
  EXPECT_NEAR(Field().GetCameraHeight(), 35.0f, 1e-3f);
  StepUntilState(State::SERVE);
  StepSeconds(4.0);
  EXPECT_NEAR(Camera().localPosition().y, -7.5f, 0.05f) << "the serve's approach distance";
  EXPECT_NEAR(Camera().localEulerAngles().x, 90.0f, 1e-3f);
  Referee().ChangeStateInPlay(0.0f);
  // The rally follows slowly: 0.2 a second with the ball at rest.
  StepSeconds(4.0);
  // The way from -7.5 to -8.5 is 1 long, and after four seconds less than 0.7 of it may be
  // covered. The thirty seconds that follow let the camera arrive.
  EXPECT_GT(Camera().localPosition().y, -8.2f);
  StepSeconds(30.0);
  EXPECT_NEAR(Camera().localPosition().y, -8.5f, 0.01f) << "the rally's approach distance";
}

}  // namespace

namespace {

// Whole CPU rallies on the program's own court: the play of both halves stays in sight. The
// end lines' middles and the net's ends (inside the antennas) keep inside the view and above
// the pad's band at the bottom of the design frame, whatever the camera follows.
class FieldCameraRallyTest : public MatchFixture {};

TEST_F(FieldCameraRallyTest, BothHalvesStayInViewAboveThePadOverRallies) {
  MainCharacterManager::SetGameWatchingMode(true);
  StartMatch();
  engine::Camera& camera = *Field().cameradData.camera;
  // The pad's top edge, as a fraction of the design frame's height from its bottom.
  constexpr float kPadTop = (667.0f - 435.0f) / 1334.0f;
  // These start at the far ends of their ranges, so the first rally frame replaces them. Ninety
  // seconds at 60 frames a second are played, and only the frames in play count.
  int rallyFrames = 0;
  float lowest = 1.0f, highest = 0.0f, leftmost = 1.0f, rightmost = 0.0f;
  for (int f = 0; f < 60 * 90; ++f) {
    StepFrames(1);
    if (Referee().GetGameState() != State::IN_PLAY) continue;
    ++rallyFrames;
    Vector3 a = Field().fieldData.frontLeft->transform().position();
    Vector3 b = Field().fieldData.backRight->transform().position();
    Vector3 c = Field().fieldData.GetCenterPos();
    // The net points lie 0.9 of the way from the centre to the side markers, which is 4.05 out on
    // a court 9 wide.
    for (Vector3 p : {Vector3{c.x, c.y, a.z}, Vector3{c.x, c.y, b.z}, Vector3{c.x + 0.9f * (a.x - c.x), c.y, c.z}, Vector3{c.x + 0.9f * (b.x - c.x), c.y, c.z}}) {
      Vector3 v = camera.WorldToViewportPoint(p);
      lowest = std::min(lowest, v.y);
      highest = std::max(highest, v.y);
      leftmost = std::min(leftmost, v.x);
      rightmost = std::max(rightmost, v.x);
    }
    if (rallyFrames == 240) SaveScreenshot("rally-camera-near.png");
    if (rallyFrames == 700) SaveScreenshot("rally-camera-far.png");
  }
  // Without this check a run with no rally would pass: the starting values 1 and 0 satisfy all
  // four limits below.
  ASSERT_GT(rallyFrames, 600) << "rallies were played";
  EXPECT_GT(lowest, kPadTop) << "the near end line stays above the pad";
  EXPECT_LT(highest, 1.0f) << "the far end line stays below the top edge";
  EXPECT_GE(leftmost, 0.0f);
  EXPECT_LE(rightmost, 1.0f);
}

}  // namespace
