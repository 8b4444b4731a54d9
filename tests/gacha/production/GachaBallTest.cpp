/*
 * Checks the gacha ball's knock sound, its floor detection and its flight from a character's
 * serve. The first two tests hand contacts and triggers straight to the ball. The serve test lets
 * the physics world, added on top of the base fixture, move two balls thrown one after the other
 * by the same character.
 */
#include "gacha/production/GachaBall.h"

#include <gtest/gtest.h>

#include "../GachaStageFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "gacha/production/GachaCharacter.h"
#include "match/ball/BallTemplate.h"
#include "match/character/CharacterTemplate.h"

namespace gacha_testing {
namespace {

class GachaBallTest : public GachaStageFixture {
 protected:
  void SetUp() override {
    GachaStageFixture::SetUp();
    engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
  }
  GachaBall& MakeBall(engine::GameObject& parent) {
    BallTemplate::Parts parts = BallTemplate::Build(parent, BallTemplate::DEFAULT_LOOK, nullptr,
                                                    [](engine::GameObject& o) -> BallScript* { return o.AddComponent<GachaBall>(); });
    // Kinematic, the ball stays where the test puts it until a serve releases it.
    parts.rigid->SetIsKinematic(true);
    // The cast holds because the factory passed to Build adds a GachaBall.
    return *static_cast<GachaBall*>(parts.script.get());
  }
};

TEST_F(GachaBallTest, KnocksAboveTwoOnAnythingButACharacterAndNoticesTheFloor) {
  GachaBall& ball = MakeBall(*engine::GameObject::Create("Anchor"));
  // The limit is strict: 2.0 is silent and 2.01 knocks. The character is silent at 9.0, and the
  // floor contact at 1.0 is too slow to add a second sound.
  ball.OnCollisionEnter(Contact("Object", 2.0f));
  ball.OnCollisionEnter(Contact("Character", 9.0f));
  ball.OnCollisionEnter(Contact("Object", 2.01f));
  EXPECT_FALSE(ball.IsDrop());
  ball.OnCollisionEnter(Contact("Field", 1.0f));
  EXPECT_TRUE(ball.IsDrop());
  Step(2);
  auto hits = Plays("COURT_HIT");
  ASSERT_EQ(hits.size(), 1u);
  // The volume is fixed and does not follow the speed: a tenth of 2.01 would be 0.201, outside the
  // tolerance.
  EXPECT_NEAR(hits[0].volume, 0.2f, 1e-5f);
}

TEST_F(GachaBallTest, TheFloorsTriggerMakesTheBallSolid) {
  GachaBall& ball = MakeBall(*engine::GameObject::Create("Anchor"));
  ball.SetIsTrigger(true);
  // A trigger with another tag must leave the ball passable; the floor's makes it solid.
  ball.OnTriggerEnter(*Contact("Object", 0.0f).collider);
  EXPECT_TRUE(ball.collider->isTrigger());
  ball.OnTriggerEnter(*Contact("Field", 0.0f).collider);
  EXPECT_FALSE(ball.collider->isTrigger());
  ball.OnTriggerEnter(*Contact("CheckCollider", 0.0f).collider);
  EXPECT_TRUE(ball.IsDrop());
}

TEST_F(GachaBallTest, ServeAimsNearTheTargetAndASecondServeTakesOverWhileTheFirstBallFliesOn) {
  // The holder sits between stage and server, so finding the stage as the ball's parent proves
  // that the serve moved it out of the characters' branch.
  auto* stage = engine::GameObject::Create("Stage");
  auto* holder = engine::GameObject::Create("Characters", stage);
  auto* root = engine::GameObject::Create("Server", holder);
  CharacterTemplate::Build(*root, [](engine::GameObject& o) -> CharacterScript* { return o.AddComponent<GachaCharacter>(); });
  auto* server = root->GetComponent<GachaCharacter>();
  server->Init();
  GachaBall& first = MakeBall(*root);
  GachaBall& second = MakeBall(*root);
  engine::Vector3 target{0.0f, 1.0f, 4.0f};
  server->GachaServe({0, 6, 0}, target, first, 0.7f);
  EXPECT_TRUE(first.gameObject().parent() == stage);  // it no longer follows the server
  EXPECT_FALSE(first.rigid->isKinematic());
  Step(30);
  // Thirty frames are 0.5 s into the throw; the second serve must start this clock again.
  EXPECT_GT(server->ThrewTime(), 0.4f);
  server->GachaServe({0, 6, 0}, target, second, 0.7f);
  EXPECT_EQ(server->ball.get(), &second);
  EXPECT_LT(server->ThrewTime(), 0.05f);
  // The first ball is spiked on time and lands near its aim: within the jitter, a little low.
  Step(12);
  // The ball flies past its aim, so the nearest distance over the next second is kept, not the
  // last one.
  float closest = 1e9f;
  for (int i = 0; i < 60; ++i) {
    Step();
    closest = std::min(closest, engine::Vector3::Distance(first.transform().position(), target));
  }
  EXPECT_LT(closest, 0.35f);
}

}  // namespace
}  // namespace gacha_testing
