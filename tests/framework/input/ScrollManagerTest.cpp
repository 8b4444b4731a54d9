/*
 * Checks a drag scroller and its scroll bar with simulated fingers, one frame per movement. A drag
 * starts after 10 units of travel and moves the content by 0.9 of the finger; on release the
 * content coasts, springs back into its range or glides to a page anchor. Tests choose the range
 * with an end object or with a list of anchors, and read the content's local x. The bar tests
 * reuse this fixture and check that knob and list follow each other.
 */
#include "framework/input/ScrollManager.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "framework/input/TouchFixture.h"
#include "engine/core/Log.h"
#include "framework/input/ScrollBarManager.h"

namespace {
using engine::Vector3;
using touch_testing::TouchFixture;
using SCROLL_TYPE = ScrollManager::SCROLL_TYPE;
using SCROLL_DIR = ScrollManager::SCROLL_DIR;

// A horizontal list (LEFT, start x 0) whose touch area covers the screen above y -400.
class ScrollManagerTest : public TouchFixture {
 protected:
  ScrollManagerTest() {
    // Static, so a value left by another test would switch this scroller off.
    ScrollManager::SetAllDisableFlg(false);
    engine::GameObject* root = engine::GameObject::Create("Scroller");
    scroller = root->AddComponent<ScrollManager>();
    engine::GameObject* content = engine::GameObject::Create("Content", root);
    items = engine::GameObject::Create("Items", content);
    scroller->scrollObj.Reset(items);
    scroller->scrollTourchArea = {600, -400, -375, 375};
  }

  void UseEnd(float endX) {
    // The end is a sibling of the items, so its local x can be compared directly with theirs.
    engine::GameObject* end = engine::GameObject::Create("End", items->parent());
    end->transform().SetLocalPosition({endX, 0, 0});
    scroller->endAnchor.Reset(end);
  }
  void UsePages() { scroller->autoScrollAnchor = {{0, 0, 0}, {-300, 0, 0}, {-600, 0, 0}}; }

  // Touches at x 0 and moves the finger through the given x positions, one frame each.
  void Drag(std::initializer_list<float> xs, bool lift = true) {
    // The touch gets a frame of its own before the first move, so travel is measured from x 0. The
    // lift happens at the last x and adds no movement.
    Down(0, 0);
    Step();
    float last = 0;
    for (float x : xs) {
      Move(x, 0);
      Step();
      last = x;
    }
    if (lift) {
      Up(last, 0);
      Step();
    }
  }
  float X() const { return items->transform().localPosition().x; }
  // Steps until the drag and its glide have ended.
  void Settle() {
    // The limit of 600 frames, ten seconds at 60 per second, keeps a list that does not come to
    // rest from hanging the test; the assertions then report it.
    for (int i = 0; i < 600 && (scroller->IsScrollFlg() || scroller->IsGliding()); ++i) Step();
    ASSERT_FALSE(scroller->IsScrollFlg());
    ASSERT_FALSE(scroller->IsGliding());
  }

  ScrollManager* scroller = nullptr;
  engine::GameObject* items = nullptr;
};

TEST_F(ScrollManagerTest, DragStartsOnlyAfterTheThresholdTravel) {
  UseEnd(-600);
  Drag({-5, -9}, false);
  EXPECT_FALSE(scroller->IsScrollFlg());
  EXPECT_EQ(X(), 0.0f);
  Move(-9, 200);
  Step();
  EXPECT_FALSE(scroller->IsScrollFlg()) << "vertical travel does not count with the default threshold";
  Move(-10, 200);
  Step();
  EXPECT_TRUE(scroller->IsScrollFlg());
  EXPECT_NEAR(X(), -0.9f, 1e-4f) << "the starting frame's movement, times 0.9";
  Move(-30, 200);
  Step();
  // The finger went on from -10 to -30, which adds -20 * 0.9 = -18 to the -0.9 before.
  EXPECT_NEAR(X(), -18.9f, 1e-3f);
}

TEST_F(ScrollManagerTest, ReleasedListCoastsAndRestsWhereItIsInsideItsRange) {
  UseEnd(-600);
  Drag({-20, -40, -60});
  float atRelease = X();
  Settle();
  float rest = X();
  EXPECT_LT(rest, atRelease) << "it coasted on";
  EXPECT_GT(rest, -600.0f);
  // Half a second more shows that the list has really stopped and does not drift.
  Step(30);
  EXPECT_EQ(X(), rest);
}

TEST_F(ScrollManagerTest, OverScrollIsLimitedToTheMarginAndSpringsBack) {
  UseEnd(-600);
  // The finger pulls far past the start, but the content stops at the margin. Its percentage is
  // negative there because it lies before the start.
  Drag({20, 60, 120}, false);
  EXPECT_FLOAT_EQ(X(), 10.0f) << "at most 10 beyond the start";
  EXPECT_TRUE(scroller->IsOverScroll(SCROLL_TYPE::LEFT));
  EXPECT_LT(scroller->GetNowScrollPer(SCROLL_DIR::HORIZONTAL, SCROLL_TYPE::LEFT), 0.0f);
  Up(120, 0);
  Step();
  Settle();
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(ScrollManagerTest, ReleaseWithAnchorsPagesOnlyFromTheTouchAnchor) {
  UsePages();
  struct Case {
    std::initializer_list<float> moves;
    float beforeRelease;
    float settled;
  };
  // The object moves 0.9 of the finger once the drag has started.
  const Case cases[] = {
      {{-10, -20}, -18.0f, -300.0f},   // more than 10 past anchor 0: pages to anchor 1
      {{-10}, -9.0f, 0.0f},            // within 10: back to anchor 0
      {{-10, -220}, -198.0f, -300.0f}, // anchor 1 already nearest: settles there, no further
  };
  for (const Case& c : cases) {
    // The previous case may have left the list on anchor 1, and the paging rule depends on the
    // anchor at touch-down.
    scroller->MovePos(0.0f, 0.0f, 0.0f);
    Step();
    Drag(c.moves, false);
    EXPECT_NEAR(X(), c.beforeRelease, 1e-3f);
    Up(0, 0);
    Step();
    Settle();
    EXPECT_EQ(X(), c.settled) << "placed exactly on the anchor";
    EXPECT_EQ(scroller->GetNowAnchorNo(), c.settled == 0.0f ? 0 : 1);
  }
}

TEST_F(ScrollManagerTest, ScrollMoveCountsFiftyUnitsFromTheTouchDown) {
  UseEnd(-600);
  Down(0, 0);
  Step();
  // The list is moved from code while the finger rests, so the distance covered by the list
  // counts, not that of the finger.
  scroller->MovePos(-49.0f, 0.0f, 0.0f);
  EXPECT_FALSE(scroller->IsScrollMove());
  scroller->MovePos(-50.0f, 0.0f, 0.0f);
  EXPECT_TRUE(scroller->IsScrollMove());
}

TEST_F(ScrollManagerTest, TouchDuringCoastStopsTheListAndDragsWithoutANewThreshold) {
  UseEnd(-600);
  Drag({-20, -60, -100});
  Step(2);
  // Coasting still counts as scrolling, which is why the next touch can take over at once.
  ASSERT_TRUE(scroller->IsScrollFlg());
  Down(0, 0);
  Step();
  float stopped = X();
  Step();
  EXPECT_EQ(X(), stopped);
  // Five units are under the threshold of 10 but move the list by 5 * 0.9 = 4.5 all the same.
  Move(-5, 0);
  Step();
  EXPECT_NEAR(X(), stopped - 4.5f, 1e-3f);
}

TEST_F(ScrollManagerTest, GlideIgnoresTouchesAndSnapsExactly) {
  UsePages();
  Step();
  scroller->ForcingMove(2);
  Step();
  // The finger pulls against a glide already on its way to anchor 2. Had the drag been accepted,
  // the list could have ended elsewhere.
  Drag({-10, -200});
  Settle();
  EXPECT_EQ(X(), -600.0f);
}

TEST_F(ScrollManagerTest, DisabledScrollerIgnoresDrags) {
  UseEnd(-600);
  Step();
  scroller->isDisable = true;
  Drag({-20, -40}, false);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(scroller->IsScrollFlg());
}

TEST_F(ScrollManagerTest, AnchorNumbersOutsideTheListAreLoggedAndClamped) {
  UsePages();
  Step();
  engine::Log::Capture capture;
  // Only numbers 0 to 2 exist, so 7 is clamped to 2, which lies at -600.
  scroller->MovePos(7);
  EXPECT_EQ(X(), -600.0f);
  EXPECT_TRUE(capture.Contains("アンカーがありません"));
  scroller->autoScrollAnchor.clear();
  scroller->MovePos(0);
  EXPECT_EQ(X(), -600.0f) << "no anchors: nothing to move to";
}

TEST_F(ScrollManagerTest, PercentagesAndEndChanges) {
  UseEnd(-600);
  Step();
  scroller->SetScrollPosPer(SCROLL_DIR::HORIZONTAL, 0.25f);
  EXPECT_FLOAT_EQ(X(), -150.0f);
  EXPECT_FLOAT_EQ(scroller->GetNowScrollPer(SCROLL_DIR::HORIZONTAL, SCROLL_TYPE::LEFT), 0.25f);
  scroller->SetScrollPosPer(SCROLL_DIR::VERTIVAL, 0.5f);
  EXPECT_EQ(items->transform().localPosition().y, 0.0f) << "the vertical axis does not scroll";
  // Moving the end leaves the content at -150, so its share of the range rises from 0.25 to 0.5.
  scroller->SetEndAnchorPos(-300, 0, 0);
  EXPECT_FLOAT_EQ(scroller->GetNowScrollPer(SCROLL_DIR::HORIZONTAL, SCROLL_TYPE::LEFT), 0.5f);
  EXPECT_EQ(scroller->GetEndAnchorLocalPos(), Vector3(-300, 0, 0));
  scroller->MovePos(-1000.0f, 0.0f, 0.0f);
  EXPECT_EQ(X(), -300.0f) << "placed inside the range without margin";
}

// A bar below the list's touch area, from x -300 to x 300 at y -500.
class ScrollBarTest : public ScrollManagerTest {
 protected:
  ScrollBarTest() {
    engine::GameObject* barObject = engine::GameObject::Create("Bar");
    bar = barObject->AddComponent<ScrollBarManager>();
    engine::GameObject* start = engine::GameObject::Create("Start", barObject);
    start->transform().SetPosition({-300, -500, 0});
    engine::GameObject* end = engine::GameObject::Create("End", barObject);
    end->transform().SetPosition({300, -500, 0});
    bar->scrollStartAnchor.Reset(start);
    bar->scrollEndAnchor.Reset(end);
    // The knob sits nearer the camera than the background, so a touch where they overlap meets the
    // knob first. The background is 640 wide: the track of 600 plus half a knob at either end.
    bar->knob.Reset(AddBox("Knob", {-300, -500, -1}, {40, 40, 2}));
    bar->background.Reset(AddBox("Background", {0, -500, 0}, {640, 40, 2}));
    scroller->isScrollBar = true;
    scroller->scrollBarManager.Reset(bar);
    // The list's range is as long as the bar, so one unit of knob travel is one unit of list
    // travel the other way.
    UseEnd(-600);
  }
  float KnobX() const { return bar->knob->transform().position().x; }
  ScrollBarManager* bar = nullptr;
};

TEST_F(ScrollBarTest, KnobFollowsTheListAndClampsTheMargin) {
  Step();
  EXPECT_FLOAT_EQ(bar->GetBarLength(), 600.0f);
  // -300 of -600 is half, which puts the knob at -300 + 0.5 * 600 = 0.
  scroller->MovePos(-300.0f, 0.0f, 0.0f);
  Step();
  EXPECT_FLOAT_EQ(KnobX(), 0.0f);
  scroller->MovePos(0.0f, 0.0f, 0.0f);
  Drag({20, 60}, false);
  EXPECT_FLOAT_EQ(KnobX(), -300.0f) << "a value below 0 keeps the knob at the start";
}

TEST_F(ScrollBarTest, DraggingTheKnobScrollsTheList) {
  Step();
  Down(-300, -500);
  Step();
  Move(0, -500);
  Step(2);
  EXPECT_TRUE(scroller->IsTouchScrollBarKnob());
  EXPECT_FLOAT_EQ(KnobX(), 0.0f);
  EXPECT_FLOAT_EQ(X(), -300.0f);
  Up(0, -500);
  // The bar lets go of the knob within this frame; the scroller's own flag is checked only after
  // three more.
  Step();
  EXPECT_FALSE(bar->GetIsKnobTouch());
  Step(3);
  EXPECT_FALSE(scroller->IsTouchScrollBarKnob());
  EXPECT_FLOAT_EQ(X(), -300.0f);
}

TEST_F(ScrollBarTest, TouchOnTheBackgroundMakesTheKnobJump) {
  Step();
  // The touch is (150 + 300) / 600 = 0.75 along the bar, so the list goes to 0.75 * -600 = -450
  // without any finger movement.
  Down(150, -500);
  Step(3);
  EXPECT_FLOAT_EQ(KnobX(), 150.0f);
  EXPECT_FLOAT_EQ(X(), -450.0f);
}

}  // namespace
