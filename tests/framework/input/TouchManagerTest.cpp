/*
 * Drives simulated fingers through a TouchManager and checks what each later query reports. Tests
 * queue input with Down, Move and Up, and nothing is visible to the manager until Step runs a
 * frame, so each expectation describes the frame just stepped. A touch reads as DOWN for one
 * frame, MOVE while held, UP for one frame, and then as no touch. The fixture supplies the
 * manager, the input source and the camera; the last test needs none of them because it calls only
 * static helpers.
 */
#include "framework/input/TouchManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/input/TouchFixture.h"

namespace {
using engine::Vector2;
using engine::Vector3;
using touch_testing::TouchFixture;
using TOUCH_TYPE = TouchManager::TOUCH_TYPE;

// Compares each axis within 1e-3, for positions that have passed through the camera. Results that
// must be exactly zero use EXPECT_EQ instead.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Reads finger 0's DOWN flag in its own update pass.
class DownProbe : public engine::Component {
 public:
  void Update() override { seen.push_back(TouchManager::Instance()->CheckTouchDown()); }
  std::vector<bool> seen;
};

using TouchManagerTest = TouchFixture;

TEST_F(TouchManagerTest, TapIsDownThenMoveThenUpAndHitTestsTouchAndLiftPoints) {
  // The boxes are 100 wide with centres 200 apart, so no point can hit both and each hit names a
  // single box.
  engine::GameObject* a = AddBox("A", {0, 0, 0}, {100, 100, 10});
  engine::GameObject* b = AddBox("B", {200, 0, 0}, {100, 100, 10});
  Down(0, 0);
  Step();
  EXPECT_TRUE(touch->CheckTouchDown());
  EXPECT_TRUE(touch->CheckHitObject(a));
  EXPECT_FALSE(touch->CheckHitObject(b));
  // The world position keeps a depth of -100, in front of boxes lying at z 0, so callers wanting a
  // flat position must ignore z.
  ExpectNear(touch->GetTouchPos(), {0, 0, -100});
  Step();
  EXPECT_TRUE(touch->CheckTouchMove()) << "a resting finger is MOVE";
  Move(200, 0);
  Step();
  EXPECT_TRUE(touch->CheckTouchMove());
  Up(200, 0);
  Step();
  EXPECT_TRUE(touch->CheckTouchUp());
  EXPECT_TRUE(touch->CheckHitObject(b)) << "the UP frame tests the lift point";
  EXPECT_FALSE(touch->CheckHitObject(a));
  Step();
  EXPECT_FALSE(touch->TouchFlg());
  EXPECT_FALSE(touch->CheckHitObject(b)) << "no state, no hit";
}

TEST_F(TouchManagerTest, QueryBeforeTheSamplingSeesThePreviousFrame) {
  DownProbe* before = engine::GameObject::Create("Early")->AddComponent<DownProbe>();
  // Re-enabling the manager puts its update pass after the early probe's.
  touch->gameObject().SetActive(false);
  touch->gameObject().SetActive(true);
  DownProbe* after = engine::GameObject::Create("Late")->AddComponent<DownProbe>();
  Down(0, 0);
  // The late probe runs after sampling and sees DOWN in frame 1, then MOVE in frame 2. The early
  // one still reads the old state in frame 1 and meets DOWN one frame late.
  Step(2);
  EXPECT_EQ(after->seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(before->seen, (std::vector<bool>{false, true}));
}

TEST_F(TouchManagerTest, MovementIsZeroOnDownAndTheLiftKeepsTheLastMove) {
  Down(10, 20);
  Step();
  ExpectNear(touch->GetMouseDeltaPos(), {0, 0, 0});
  EXPECT_EQ(touch->MoveVec2Length(), Vector2(0, 0));
  Move(40, -20);
  Step();
  ExpectNear(touch->GetMouseDeltaPos(), {30, -40, 0});
  Move(50, -20);
  Step();
  ExpectNear(touch->GetMouseDeltaPos(), {10, 0, 0});
  // Travel adds up the absolute movement on each axis: x is 30 + 10 = 40, y is 40 + 0 = 40.
  // Opposite movements therefore never cancel out.
  Vector2 travel = touch->MoveVec2Length();
  EXPECT_NEAR(travel.x, 40, 1e-3f);
  EXPECT_NEAR(travel.y, 40, 1e-3f);
  ExpectNear(touch->GetTouchPosPrev(), {40, -20, -100});
  Up(80, 0);
  Step();
  // The finger lifted 30 to the right of its last sample, yet the delta stays at the previous
  // frame's 10; only the UP position takes the lift point.
  ExpectNear(touch->GetMouseDeltaPos(), {10, 0, 0});
  ExpectNear(touch->GetTouchPos(TOUCH_TYPE::UP), {80, 0, -100});
  // Four frames were stepped, and both the DOWN frame and the lift frame count towards the time.
  EXPECT_NEAR(touch->GetTouchTime(), 4 * touch_testing::kFrame, 1e-5f);
}

TEST_F(TouchManagerTest, FingerWithoutTouchReadsZeroAndKeepsStaleStatePositions) {
  Down(100, 100);
  Step();
  Up(100, 100);
  // The first frame reports UP; the second has no touch left, which is the state under test.
  Step(2);
  EXPECT_EQ(touch->GetTouchPos(), Vector3(0, 0, 0));
  EXPECT_EQ(touch->GetTouchPosPrev(), Vector3(0, 0, 0));
  ExpectNear(touch->GetTouchPos(TOUCH_TYPE::DOWN), {100, 100, -100});
  // With no touch the position reads as the origin, so an area covering the origin reports a hit.
  // Callers must check TouchFlg first.
  EXPECT_TRUE(touch->CheckTouchInArea({0, 0, 0}, {2, 2, 0})) << "tested at the origin";
  EXPECT_FALSE(touch->CheckTouchInArea({100, 100, 0}, {2, 2, 0}));
  EXPECT_FALSE(touch->TouchFlg(7)) << "out-of-range finger reads as no touch";
}

TEST_F(TouchManagerTest, TouchInAreaIncludesTheEdges) {
  Down(50, -25);
  Step();
  // The area is given as centre and full size: 100 by 50 reaches x 50 and y -25 exactly. A width
  // of 99 reaches only 49.5 and misses.
  EXPECT_TRUE(touch->CheckTouchInArea({0, 0, 0}, {100, 50, 0}));
  EXPECT_FALSE(touch->CheckTouchInArea({0, 0, 0}, {99, 50, 0}));
}

TEST_F(TouchManagerTest, FingerNumbersFollowThisFramesTouchList) {
  Down(-100, 0, 10);
  Down(100, 0, 11);
  Step();
  EXPECT_EQ(touch->GetTouchCount(), 2);
  EXPECT_TRUE(touch->IsMultiTouch());
  ExpectNear(touch->GetTouchPos(TOUCH_TYPE::MAX, 1), {100, 0, -100});
  // The lifted finger stays in the list for its UP frame, so finger 11 keeps number 1 until the
  // frame after. A finger number is not a lasting identity.
  input->FingerUp(10, Screen(-100, 0));
  Step();
  EXPECT_TRUE(touch->CheckTouchUp(0));
  EXPECT_TRUE(touch->CheckTouchMove(1));
  Step();
  EXPECT_EQ(touch->GetTouchCount(), 1);
  // The remaining finger is now number 0.
  ExpectNear(touch->GetTouchPos(TOUCH_TYPE::MAX, 0), {100, 0, -100});
}

TEST_F(TouchManagerTest, HitOnADestroyedColliderReadsAsNoHit) {
  engine::GameObject* a = AddBox("A", {0, 0, 0}, {100, 100, 10});
  Down(0, 0);
  Step();
  ASSERT_TRUE(touch->CheckHitObject(a));
  // The hit was stored while the box existed; its collider reference has to read as empty once the
  // object is gone, without another Step.
  engine_.DestroyImmediate(a);
  EXPECT_FALSE(touch->GetHitObj().collider);
}

TEST_F(TouchManagerTest, OwnRayThroughAnotherCamera) {
  engine::GameObject* a = AddBox("A", {0, 0, 0}, {100, 100, 10});
  Down(0, 0);
  Step();
  EXPECT_TRUE(touch->CheckHitObject(*camera, a));
  Move(300, 300);
  Step();
  EXPECT_FALSE(touch->CheckHitObject(*camera, a));
}

TEST(TouchManagerHelpers, AnglesAndDirections) {
  struct Case {
    Vector3 target;
    float rot;
  };
  // Angles are in degrees, anticlockwise from +x and within 0 to 360, so straight down is 270 and
  // not -90. Coinciding points give 0.
  const Case cases[] = {{{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{0, -1, 0}, 270}, {{0, 0, 0}, 0}};
  for (const Case& c : cases) EXPECT_NEAR(TouchManager::Rot({0, 0, 0}, c.target), c.rot, 1e-4f);
  EXPECT_EQ(TouchManager::DirVec3({2, 2, 2}, {2, 2, 2}), Vector3(0, 0, 0));
  ExpectNear(TouchManager::DirVec3({0, 0, 0}, {0, -5, 0}), {0, -1, 0});
  EXPECT_FLOAT_EQ(TouchManager::Length({0, 0, 0}, {3, 4, 0}), 5.0f);
  EXPECT_FLOAT_EQ(TouchManager::Length(Vector3{0, 3, 4}), 5.0f);
}

}  // namespace
