/*
 * Steps a pulsing button frame by frame through simulated touches and reads the pulse back from
 * the scale of its icon. The icon rests at {2, 3, 1}, so x divided by 2, or y by 3, gives the
 * factor in force. The tests cover the range of the swing, the freeze under a finger and the
 * return to rest.
 */
#include "framework/debug/ObjectStress.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/input/TouchFixture.h"

namespace {

// The pulse on a touchable button, read through the real touch picture: taps on its collider
// hold it, taps elsewhere do not.
class ObjectStressTest : public touch_testing::TouchFixture {
 protected:
  ObjectStressTest() {
    engine::GameObject* o = AddBox("Button", {0, 0, 0}, {100, 100, 10});
    // The sprite list is filled while the object is inactive, so the component has its icon by the
    // time it goes live.
    o->SetActive(false);
    sprite_ = engine::GameObject::Create("Icon", o);
    sprite_->transform().SetLocalScale({2, 3, 1});
    stress_ = o->AddComponent<ObjectStress>();
    stress_->mSprite = {sprite_};
    o->SetActive(true);
  }
  float Factor() const { return sprite_->transform().localScale().x / 2.0f; }

  engine::GameObject* sprite_ = nullptr;
  ObjectStress* stress_ = nullptr;
};

TEST_F(ObjectStressTest, TheFactorSwingsBetweenOneAndOnePointOneTwo) {
  float lo = 10.0f, hi = 0.0f;
  for (int i = 0; i < 400; ++i) {  // more than two periods of pi seconds
    Step();
    lo = std::min(lo, Factor());
    hi = std::max(hi, Factor());
    EXPECT_NEAR(sprite_->transform().localScale().y / 3.0f, Factor(), 1e-5f);
  }
  EXPECT_GE(lo, 1.0f - 1e-6f);
  EXPECT_NEAR(lo, 1.0f, 1e-3f);
  EXPECT_NEAR(hi, 1.12f, 1e-3f);
}

TEST_F(ObjectStressTest, ATouchFreezesThePulseAndTheReleaseRestartsItAfterAPause) {
  Step(30);
  Down(10, 10);
  Step();
  const float held = Factor();
  Step(20);
  EXPECT_FLOAT_EQ(Factor(), held);
  Up(10, 10);
  Step();
  EXPECT_FLOAT_EQ(stress_->PressInterval(), 0.2f);
  EXPECT_FLOAT_EQ(stress_->Time(), 0.0f);
  Step(12);  // 0.2 s of stillness
  EXPECT_FLOAT_EQ(Factor(), held);
  Step(2);
  // A value near 1.06, midway between 1 and 1.12, instead of one near the held factor shows that
  // the cycle restarted and did not resume.
  EXPECT_NEAR(Factor(), 1.06f, 0.01f);  // the start of a cycle
}

TEST_F(ObjectStressTest, TouchesElsewhereOrOfOtherFingersDoNotHoldThePulse) {
  Down(300, 300);
  // This one does land on the button, but as finger 1, while the hold in the test above came from
  // finger 0.
  Down(10, 10, 1);
  Step(10);
  const float before = Factor();
  Step(10);
  EXPECT_NE(Factor(), before);
}

TEST_F(ObjectStressTest, ResetScaleGivesTheRestingScaleBack) {
  Step(40);
  stress_->ResetScale();
  EXPECT_EQ(sprite_->transform().localScale(), (engine::Vector3{2, 3, 1}));
  EXPECT_FLOAT_EQ(stress_->Time(), 0.0f);
}

}  // namespace
