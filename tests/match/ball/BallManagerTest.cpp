#include "match/ball/BallManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BallDoubles.h"
#include "data/catalogue/BallListManager.h"
#include "data/save/GameSaveData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/widgets/ColorPalet.h"
#include "support/MatchFixture.h"

namespace {

using ball_testing::TestHitter;
using ball_testing::TestTeamControl;
using engine::Vector3;
using Mode = GameSaveData::MainGameMode;

class BallManagerTest : public match_testing::MatchFixture {
 protected:

  // Enters the match screen and waits for the first serve's set-up, when the ball is in play.
  void Enter(bool withTeamDouble = true) {
    if (withTeamDouble) Scene_MainGame::contextHook = [this](MatchContext& c) { c.team = &team; };
    StartMatch();
    // The program's own server, when it plays, has reached its place and holds the ball.
    auto ready = withTeamDouble ? MainGameManager::GameState::SERVE_STANDBY : MainGameManager::GameState::SERVE;
    ASSERT_GT(StepFramesUntil([this, ready] { return Referee().CheckGameState(ready); }, 900), 0);
    server = std::make_unique<TestHitter>(0, Field().GetServeAnchor(0)->transform().position(), Field().objAnchor.get());
    receiver = std::make_unique<TestHitter>(1, At({0, 0, 5}), Field().objAnchor.get());
    team.control = {server.get(), receiver.get()};
  }

  BallManager& Balls() { return *BallManager::Instance(); }
  BallScript& Ball() { return *Balls().ball; }
  Vector3 At(Vector3 courtPos) { return Field().fieldData.GetCenterPos() + courtPos; }
  void StepFixed() { StepFrames(2); }

  // The ball in the server's hand at hitting height, free.
  void InHand() {
    Balls().Release(nullptr);
    Balls().PlaceAt(server->GetPos() + Vector3{0, 2.4f, 0.6f});
    Balls().SetBallState(BallManager::BallState::FREE);
  }

  std::vector<Vector3> Path(float seconds) {
    std::vector<Vector3> path;
    double end = engine::Time::GameTimeExact() + seconds;
    while (engine::Time::GameTimeExact() < end) {
      StepFrames(1);
      path.push_back(Ball().transform().position());
    }
    return path;
  }

  TestTeamControl team;
  std::unique_ptr<TestHitter> server, receiver;
};

TEST_F(BallManagerTest, AServeOnTheCourtIsPredictedToLandOnItsTargetAndCrossesHeadHeightWherePredicted) {
  Enter();
  InHand();
  Vector3 aim{0.4f, 0, 0.7f};
  Vector3 target = Balls().CalcServeTagetPos(*server, aim);
  EXPECT_GT(target.z, Field().fieldData.GetCenterPos().z);  // the other half
  Balls().StandServe(*server, aim);
  // The plan and the prediction are the same parabola.
  EXPECT_NEAR(Balls().dropPrediPosGround.x, target.x, 1e-3f);
  EXPECT_NEAR(Balls().dropPrediPosGround.z, target.z, 1e-3f);
  EXPECT_EQ(engine::Physics::gravity(), Balls().defGravity * Balls().ballTypeSpeedMag);
  Vector3 air = Balls().dropPrediPosAir;
  float head = Balls().GetBallPos(true).y + receiver->height;
  // Where the body passes down through head height, between two fixed steps.
  Vector3 prev = Ball().transform().position();
  for (int i = 0; i < 400; ++i) {
    StepFrames(1);
    Vector3 now = Ball().transform().position();
    if (prev.y > head && now.y <= head) {
      Vector3 crossing = Vector3::Lerp(prev, now, (prev.y - head) / (prev.y - now.y));
      // A chord between steps 0.02 s apart: within a centimetre.
      EXPECT_NEAR(crossing.x, air.x, 0.01f);
      EXPECT_NEAR(crossing.z, air.z, 0.01f);
      return;
    }
    prev = now;
  }
  FAIL() << "the serve never came down through head height";
}

TEST_F(BallManagerTest, SameSeedGivesTheSameBallPathFrameForFrame) {
  Enter();
  server->shufflePer = 50;
  auto run = [this](uint64_t seed) {
    engine::Random::Seed(seed);
    Referee().ChangeStateInPlay();
    InHand();
    Balls().JumpServe(*server, 0.95f, {-0.3f, 0, 0.8f});
    std::vector<Vector3> path = Path(0.4f);
    Referee().ChangeStateInPlay();
    Balls().MissTouch(*receiver);
    std::vector<Vector3> rest = Path(0.8f);
    path.insert(path.end(), rest.begin(), rest.end());
    return path;
  };
  std::vector<Vector3> first = run(41), again = run(41), other = run(42);
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << "frame " << i;
  EXPECT_NE(first, other);
}

TEST_F(BallManagerTest, LandingMarkFollowsThePredictionAndTakesTheColourOfTheSide) {
  Enter(false);  // the program's own team control drives the mark
  engine::SpriteRenderer& mark = *Balls().dropPrediPosMark[0];
  engine::SpriteRenderer& ring = *Balls().dropPrediPosMark[1];
  struct Case {
    std::string name;
    Vector3 from, velocity;
    engine::Color ring;
  } cases[] = {
      {"over team 1's court", {1, 4, -2}, {0, 2, 3}, ColorPalet::red},
      {"over team 0's court", {1, 4, 2}, {0, 2, -3}, ColorPalet::green},
  };
  for (const Case& c : cases) {
    Balls().Release(nullptr);
    Balls().PlaceAt(At(c.from));
    Ball().rigid->SetVelocity(c.velocity);
    StepFixed();
    ASSERT_TRUE(mark.gameObject().activeSelf()) << c.name;
    EXPECT_NEAR(mark.transform().position().x, Balls().dropPrediPosGround.x, 1e-4f) << c.name;
    EXPECT_NEAR(mark.transform().position().z, Balls().dropPrediPosGround.z, 1e-4f) << c.name;
    EXPECT_EQ(ring.color().ToRGBA32(), c.ring.ToRGBA32()) << c.name;
  }
  // Higher up, the mark is drawn larger; a held ball shows none.
  float lowScale = mark.transform().localScale().x;
  Balls().PlaceAt(At({1, 8, 2}));
  StepFixed();
  EXPECT_GT(mark.transform().localScale().x, lowScale);
  Balls().SetBallState(BallManager::BallState::KEEP);
  StepFixed();
  EXPECT_FALSE(mark.gameObject().activeSelf());
}

TEST_F(BallManagerTest, ShotsSetTheirGravityAndTheLastBallData) {
  Enter();
  InHand();
  Balls().JumpServe(*server, 0.5f, {0, 0, 1});
  EXPECT_EQ(Ball().lastHitChara, server.get());
  EXPECT_EQ(Ball().lastControlChara, server.get());
  float jumpGravity = engine::Physics::gravity().y;
  EXPECT_LT(jumpGravity, GameDataParams::DEF_GRAVITY.y * 2.75f);
  Balls().ResetGravity();
  EXPECT_EQ(engine::Physics::gravity(), GameDataParams::DEF_GRAVITY);

  receiver->backZone = false;
  Balls().PlaceAt(At({0, 3.2f, 1.5f}));
  Balls().Spike(*receiver, 0.5f, {0, 0, -1});
  float front = engine::Physics::gravity().y;
  EXPECT_EQ(Ball().lastControlChara, receiver.get());
  EXPECT_EQ(Ball().lastHitChara, server.get());  // the contact sets the hitter, not the shot
  Balls().ResetGravity();
  receiver->backZone = true;
  Balls().PlaceAt(At({0, 3.2f, 1.5f}));
  Balls().Spike(*receiver, 0.5f, {0, 0, -1});
  EXPECT_NEAR(engine::Physics::gravity().y, front * 1.25f, 1e-3f);
  // A back-zone spike lands beyond the spiker's attack line seen from the far side.
  EXPECT_LT(Balls().dropPrediPosGround.z, At({0, 0, -3}).z);
}

// Written for a person to look at: the served ball high over the net, its shadow on the court
// and the landing mark in the far half.
TEST_F(BallManagerTest, BallInFlightOverTheCourtIsWrittenAsPng) {
  Enter(false);
  Referee().ChangeStateInPlay();
  InHand();
  Balls().StandServe(*server, {0.5f, 0, 0.5f});
  Balls().SetBallState(BallManager::BallState::FREE);  // as the team control's serve shot leaves it
  StepSeconds(0.6);
  ASSERT_TRUE(Balls().dropPrediPosMark[0]->gameObject().activeSelf());
  ASSERT_TRUE(Ball().ballShadow->gameObject().activeSelf());
  SaveScreenshot("ball_in_flight_over_court.png");
}

class BallLookTest : public match_testing::MatchFixture {};

// The court dresses the ball saved for the mode, and the flight takes that same ball's speed.
TEST_F(BallLookTest, LookAndSpeedFactorComeFromTheSameCatalogueRow) {
  struct Case {
    std::string name;
    int saved;  // -1: nothing saved
    int row;
  } cases[] = {{"nothing saved", -1, 2}, {"ball 1 saved", 1, 1}};
  for (const Case& c : cases) {
    GameSaveData::SetSelectMainGameMode(Mode::SINGLE);
    if (c.saved >= 0) GameSaveData::SetSelectBallNo(c.saved, static_cast<int>(Mode::SINGLE));
    StartMatch();
    BallManager& balls = *BallManager::Instance();
    const BallData& row = BallListManager::Instance()->ballDataList[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(balls.ball->ballRenderer->sharedMaterials()[0]->color().ToRGBA32(), row.material.color.ToRGBA32()) << c.name;
    EXPECT_EQ(balls.ball->ballRenderer->sharedMaterials()[1]->color().ToRGBA32(), row.material.subColor.ToRGBA32())
        << c.name;
    EXPECT_FLOAT_EQ(balls.ballTypeSpeedMag, GameDataParams::BALL_SPEED_TABLE[static_cast<std::size_t>(row.speedType)])
        << c.name;
    Manager().NextScene(SceneManager::SceneType::TITLE);
    StepFramesUntil([this] { return !Manager().GetFadeFlg(); }, 600);
  }
}

}  // namespace
