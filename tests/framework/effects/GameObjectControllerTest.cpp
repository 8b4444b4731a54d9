/*
 * Checks that a controller hides its object at the start when its flag is false, and that it does
 * so once only. A second component counts updates to show how long the object was live.
 */
#include "framework/effects/GameObjectController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Counts its object's frames, to show when the object stops being live.
class FrameCounter : public engine::Component {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

// Both components are added while the object is inactive, so the flag is set before the controller
// starts. The counter comes back through the pointer argument.
engine::GameObject* Build(bool visible, FrameCounter** counter) {
  engine::GameObject* o = engine::GameObject::Create("Panel");
  o->SetActive(false);
  o->AddComponent<GameObjectController>()->mStartVisibleFlg = visible;
  *counter = o->AddComponent<FrameCounter>();
  o->SetActive(true);
  return o;
}

TEST(GameObjectControllerTest, HiddenAtStartBeforeItsFirstFrame) {
  engine::Engine engine;
  FrameCounter* counter = nullptr;
  engine::GameObject* o = Build(false, &counter);
  engine.StepFrames(3, 1.0f / 60.0f);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_LE(counter->frames, 1);  // at most the frame in which it started
}

TEST(GameObjectControllerTest, StaysShownWhenVisible) {
  engine::Engine engine;
  FrameCounter* counter = nullptr;
  engine::GameObject* o = Build(true, &counter);
  engine.StepFrames(3, 1.0f / 60.0f);
  EXPECT_TRUE(o->activeSelf());
  // Three steps give exactly three updates, which shows that the counter works and gives the bound
  // in the hidden case its meaning.
  EXPECT_EQ(counter->frames, 3);
}

TEST(GameObjectControllerTest, ShownAgainLaterItStaysShown) {
  engine::Engine engine;
  FrameCounter* counter = nullptr;
  engine::GameObject* o = Build(false, &counter);
  // Lets the controller do its hiding first, so the later activation is a real second showing.
  engine.Step(1.0f / 60.0f);
  o->SetActive(true);
  engine.StepFrames(3, 1.0f / 60.0f);
  EXPECT_TRUE(o->activeSelf());
}

}  // namespace
