/*
 * Checks how two materials settle on one value, first as arithmetic on pairs of rules, then by
 * dropping a ball on a floor and measuring how high it returns.
 */
#include "engine/physics/PhysicMaterial.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine {
namespace {

using C = PhysicMaterialCombine;

TEST(PhysicMaterialTest, TheStrongerRuleOfTheTwoSidesDecides) {
  struct Case {
    C a, b;
    float expected;  // for the values 0.2 and 0.8
  } cases[] = {
      {C::Average, C::Average, 0.5f},  {C::Average, C::Minimum, 0.2f}, {C::Minimum, C::Multiply, 0.16f},
      {C::Multiply, C::Average, 0.16f}, {C::Maximum, C::Minimum, 0.8f}, {C::Average, C::Maximum, 0.8f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f)
        << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
  }
}

class BounceTest : public testing::PhysicsFixture {
 protected:
  float HighestAfterFirstBounce(float bounciness) {
    GameObject* floor = Box("floor", {0, 0, 0}, {4, 1, 4});
    GameObject* ball = Ball("ball", {0, 2.5f, 0});
    PhysicMaterial m;
    m.bounciness = bounciness;
    m.bounceCombine = C::Maximum;
    ball->GetComponent<SphereCollider>()->SetMaterial(m);
    float highest = 0;
    bool fell = false;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      float y = ball->transform().position().y;
      // Peaks count only after the ball has come down, or its start height of 2.5 would win.
      if (y < 0.8f) fell = true;  // within a few centimetres of the floor
      if (fell) highest = std::max(highest, y);
    }
    engine.DestroyImmediate(floor);
    engine.DestroyImmediate(ball);
    return highest;
  }
};

TEST_F(BounceTest, BouncinessDecidesHowHighTheBallComesBack) {
  EXPECT_LT(HighestAfterFirstBounce(0.0f), 0.8f);
  float lively = HighestAfterFirstBounce(0.8f);
  // The ball rests at 0.75 after falling 1.75, so an ideal return reaches 0.75 + 1.75 * 0.64 =
  // 1.87; half that rise, about 1.31, is enough to pass.
  EXPECT_GT(lively, 0.75f + 0.5f * 1.75f * 0.8f * 0.8f);
  EXPECT_LT(lively, 2.5f);
}

}  // namespace
}  // namespace engine
