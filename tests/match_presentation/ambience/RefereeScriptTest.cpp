/*
 * Checks how far the referee's head turns and when it comes back. Each test builds a root carrying
 * the script, with a child head as body part 0. One test asks for the look direction directly; the
 * other steps the engine and reads the head's yaw.
 */
#include "match_presentation/ambience/RefereeScript.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace {

using engine::Vector3;

class RefereeScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::GameObject::Create("Referee");
    referee = root->AddComponent<RefereeScript>();
    head = engine::GameObject::Create("Head", root);
    referee->bodyParts[0] = head;
  }
  float Yaw() const { return head->transform().localEulerAngles().y; }
  engine::Engine engine_;
  RefereeScript* referee = nullptr;
  engine::GameObject* head = nullptr;
};

TEST_F(RefereeScriptTest, TheHeadTurnsAtMostSixtyDegreesFromForward) {
  struct Case {
    Vector3 ball;
    float angle;
  };
  // Angles are from +z: (5, 0, 5) keeps its 45 degrees, while (-5, 0, 0) lies at 90 and is held to
  // 60.
  const Case cases[] = {{{0, 0, 5}, 0.0f}, {{5, 0, 5}, 45.0f}, {{-5, 0, 0}, 60.0f}, {{3, 0, -5}, 60.0f}, {{-1, 2, -8}, 60.0f}};
  for (const Case& c : cases) {
    Vector3 dir = referee->LookDirection(c.ball);
    EXPECT_NEAR(Vector3::Angle({0, 0, 1}, dir), c.angle, 0.01f) << c.ball.x << "," << c.ball.z;
    EXPECT_GE(dir.x * c.ball.x, 0.0f) << "on the ball's side";
    EXPECT_FLOAT_EQ(dir.y, 0.0f);
  }
}

// Out of play (no match runs here) the head holds for a quarter second, then eases back.
TEST_F(RefereeScriptTest, OutOfPlayTheHeadHoldsThenTurnsBackToTheFront) {
  head->transform().SetLocalEulerAngles({0, 40, 0});
  referee->neutralInterval = RefereeScript::NEUTRAL_WAIT;
  // 14 frames are about 0.23 s, inside the hold; four more reach 0.3 s, past it.
  engine_.StepFrames(14, 1.0f / 60.0f);
  EXPECT_NEAR(Yaw(), 40.0f, 1e-3f);
  engine_.StepFrames(4, 1.0f / 60.0f);
  EXPECT_LT(Yaw(), 40.0f);
  engine_.StepFrames(120, 1.0f / 60.0f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), 0.0f), 0.0f, 0.5f);
}

}  // namespace
