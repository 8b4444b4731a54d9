/*
 * Checks that the visible wall follows the camera's yaw, with changes only at intervals. The
 * fixture builds a tagged camera, two walls and a court carrying the switcher; the test turns the
 * camera with Look, then runs frames with Step so the switcher can react. Yaw 180 leaves the back
 * wall active, yaw 0 the forward one.
 */
#include "match/ball/WallSwitcher.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

using engine::GameObject;

class WallSwitcherTest : public ::testing::Test {
 protected:
  WallSwitcherTest() {
    cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    forward = GameObject::Create("ForwardWall");
    back = GameObject::Create("BackWall");
    court = GameObject::Create("Court");
    switcher = court->AddComponent<WallSwitcher>();
    switcher->forwardWall = forward;
    switcher->backWall = back;
  }
  // Rounds to whole frames: 0.05 s gives 3 frames, 0.12 s gives 7.
  void Step(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
  void Look(float yaw) { cameraObject->transform().SetEulerAngles({30, yaw, 0}); }

  engine::Engine engine;
  GameObject* cameraObject = nullptr;
  GameObject* forward = nullptr;
  GameObject* back = nullptr;
  GameObject* court = nullptr;
  WallSwitcher* switcher = nullptr;
};

TEST_F(WallSwitcherTest, ShowsTheWallTheCameraLooksAtAndStopsForGoodWhenDisabled) {
  Look(180);
  Step(0.05f);
  EXPECT_TRUE(forward->activeSelf());  // nothing before the first wait
  Step(0.1f);
  EXPECT_FALSE(forward->activeSelf());
  EXPECT_TRUE(back->activeSelf());
  Look(0);
  Step(0.12f);
  EXPECT_TRUE(forward->activeSelf());
  EXPECT_FALSE(back->activeSelf());

  // Enabling again straight away does not restart the switching, so half a second at yaw 180 still
  // leaves the forward wall shown.
  switcher->SetEnabled(false);
  switcher->SetEnabled(true);
  Look(180);
  Step(0.5f);
  EXPECT_TRUE(forward->activeSelf());
}

}  // namespace
