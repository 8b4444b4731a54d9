/*
 * Drives a scroll view with simulated fingers and reads back its offset and velocity. The fixture
 * builds the view with a child as its content, and Drag feeds positions to Input and steps the
 * engine after each one, because the view reacts only as frames pass. The offset grows as the
 * finger moves up and runs from 0 to 600, the 1000 of content less the 400 of viewport. Calls such
 * as SetScrollOffset are checked without a frame in between.
 */
#include "engine/sprite/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sprite/PointerMapping.h"
#include "engine/sprite/ScrollBar.h"

namespace engine {
namespace {

// The viewport is 400 high and centred on the screen; the content is 1000 high.
constexpr Vector2 kCentre{375, 667};

struct ScrollViewFixture : ::testing::Test {
  ScrollViewFixture() : input(engine.AddSystem(std::make_unique<Input>())) {
    PointerMapping::Reset();
    auto* object = GameObject::Create("Scroll");
    view = object->AddComponent<ScrollView>();
    view->viewport = {-300, -200, 600, 400};
    content = GameObject::Create("Content", object);
    view->content = content;
    view->SetContentHeight(1000);
  }
  void Frame() { engine.Step(1.0f / 60.0f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A drag of `dy` screen pixels upward over `frames` frames, released at once or held.
  void Drag(float dy, int frames, bool release = true) {
    input->FingerDown(0, kCentre);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      // Move i lands at dy * i / frames, so Drag(120, 4) visits 30, 60, 90 and 120 and the last
      // move is exactly dy.
      input->FingerMove(0, {kCentre.x, kCentre.y + dy * static_cast<float>(i) / static_cast<float>(frames)});
      Frame();
    }
    // The finger is still down after this return, so the caller has to send FingerUp itself to let
    // the view spring back.
    if (!release) return;
    input->FingerUp(0, {kCentre.x, kCentre.y + dy});
    Frame();
  }

  // Must stay above input: members are initialised in declaration order, and the constructor
  // obtains input from engine.
  Engine engine;
  Input* input;
  ScrollView* view;
  GameObject* content;
};

TEST_F(ScrollViewFixture, AFlickCoastsSlowerAndSlowerAndStops) {
  Drag(120, 4);
  const float released = view->scrollOffset();
  EXPECT_GT(released, 100.0f);
  ASSERT_GT(view->velocity(), 0.0f);
  const float speed = view->velocity();
  Frames(10);
  EXPECT_LT(view->velocity(), speed);
  EXPECT_GT(view->scrollOffset(), released);
  Frames(600);
  EXPECT_EQ(view->velocity(), 0.0f);
  EXPECT_LE(view->scrollOffset(), 600.0f) << "an elastic view ends inside its range";
}

TEST_F(ScrollViewFixture, StopMovementEndsTheCoastWhereTheContentStands) {
  Drag(120, 4);
  Frames(3);
  view->StopMovement();
  const float at = view->scrollOffset();
  Frames(30);
  EXPECT_FLOAT_EQ(view->scrollOffset(), at);
}

TEST_F(ScrollViewFixture, ElasticResistsPastTheTopAndSpringsBack) {
  Drag(-300, 5, false);
  EXPECT_LT(view->scrollOffset(), 0.0f);
  EXPECT_GT(view->scrollOffset(), -300.0f) << "the stretch resists the finger";
  input->FingerUp(0, {kCentre.x, kCentre.y - 300});
  Frames(120);
  EXPECT_NEAR(view->scrollOffset(), 0.0f, 0.01f);
}

TEST_F(ScrollViewFixture, ClampedNeverLeavesItsRange) {
  view->movementType = ScrollView::MovementType::Clamped;
  Drag(-300, 5);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 0.0f);
  view->SetScrollOffset(5000);
  EXPECT_FLOAT_EQ(view->scrollOffset(), 600.0f);
}

TEST_F(ScrollViewFixture, TheScrollBarFollowsTheContent) {
  auto* bar = GameObject::Create("Bar")->AddComponent<ScrollBar>();
  auto* handle = GameObject::Create("Handle", &bar->gameObject());
  bar->handle = handle;
  view->verticalScrollbar = bar;
  view->SetScrollOffset(300);
  // The size is the visible share, 400 / 1000, and the value is the position within the range, 300
  // / 600.
  EXPECT_FLOAT_EQ(bar->size(), 0.4f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_FLOAT_EQ(handle->transform().localPosition().y, 0.0f) << "half-way down the track";
  view->SetScrollOffset(600);
  // The handle is 0.4 * 400 = 160 long, which leaves 240 of travel, or 120 either side of the
  // centre.
  EXPECT_FLOAT_EQ(handle->transform().localPosition().y, -120.0f) << "(400 - 160) at the bottom end";
}

}  // namespace
}  // namespace engine
