/*
 * Drives a recycling list through simulated touches and checks which number each pooled item
 * shows, where it stands and what the callback reports. The fixture wires a scroller, a content
 * object and a base item into the list; a test then fills the list, starts a drag, moves the
 * content and steps frames. Moving the content alone is not enough, because items are recycled
 * only during a list drag or a knob drag. Reports pile up in order in one vector, while a map
 * keeps the latest report for each object.
 */
#include "framework/input/InfiniteScrollManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/input/TouchFixture.h"
#include "engine/core/Log.h"
#include "engine/sprite/TextMesh.h"
#include "framework/input/InfiniteScrollExample.h"
#include "framework/input/InfiniteScrollItemExample.h"
#include "framework/input/ScrollBarManager.h"
#include "framework/input/ScrollManager.h"

namespace {
using touch_testing::TouchFixture;

struct Report {
  int no;
  engine::GameObject* obj;
  bool show;
};

// A horizontal scroller at the world origin with a pool of five items 100 apart, the first at
// x -200, recycled 300 either side of the scroller (so a moved item lands inside the border).
class InfiniteScrollManagerTest : public TouchFixture {
 protected:
  InfiniteScrollManagerTest() {
    // The flag is static and outlives a test, so it is put back before the scroller is built.
    ScrollManager::SetAllDisableFlg(false);
    engine::GameObject* root = engine::GameObject::Create("Scroller");
    scroller = root->AddComponent<ScrollManager>();
    content = engine::GameObject::Create("Items", root);
    scroller->scrollObj.Reset(content);
    scroller->scrollTourchArea = {600, -400, -375, 375};
    item = engine::GameObject::Create("Item", content);
    item->transform().SetLocalPosition({-200, 0, 0});
    item->AddComponent<InfiniteScrollItemExample>();
    engine::GameObject::Create("Label", item)->AddComponent<engine::TextMesh>();
    listObject = engine::GameObject::Create("List");
    list = listObject->AddComponent<InfiniteScrollManager>();
    list->scrollManager.Reset(scroller);
    list->itemBase.Reset(item);
    list->itemIntervalSpace = {100, 0, 0};
    // Five items 100 apart span 500, so an item recycled at x -350 reappears at 150, well inside
    // the right border of 300.
    list->itewmLoopBordaer = {300, 1334, 0};
    Step();
  }

  void Fill(int n) {
    // The callback captures the fixture, and a refill while a test runs keeps adding to the same
    // vector. Tests that care only about later reports clear it first.
    list->SetScrollData(n, [this](int no, engine::GameObject* obj, bool show) {
      reports.push_back({no, obj, show});
      lastReport[obj] = {no, obj, show};
    });
  }
  // Puts finger 0 down on the list and drags it far enough to start scrolling, then holds it.
  void StartDrag() {
    Down(0, 0);
    Step();
    Move(-10, 0);
    Step();
    // A fatal assertion returns only from this helper, so the calling test carries on after a
    // failure here.
    ASSERT_TRUE(scroller->IsScrollFlg());
  }
  // Takes an absolute content x, not a distance. Call StartDrag first, or the frames stepped here
  // recycle nothing.
  void ScrollTo(float x, int frames = 3) {
    scroller->MovePos(x, 0.0f, 0.0f);
    Step(frames);
  }
  float WorldX(std::size_t i) const { return list->GetObjList()[i]->transform().position().x; }

  // The pool shows consecutive numbers in order from left to right, each where its number puts
  // it on the content, shown exactly when it has data, and last reported as it is now.
  void ExpectPoolInOrder(int itemNum) {
    const auto& objs = list->GetObjList();
    const auto& nos = list->GetObjNoList();
    // Recycling breaks the link between pool index and screen order, so the indices are sorted by
    // world x and neighbours are compared in that order.
    std::vector<std::size_t> order(objs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return WorldX(a) < WorldX(b); });
    float contentX = content->transform().position().x;
    for (std::size_t k = 0; k < order.size(); ++k) {
      std::size_t i = order[k];
      if (k > 0) {
        EXPECT_EQ(nos[i], nos[order[k - 1]] + 1) << "at content x " << contentX;
      }
      // Number 5 with the content at -150 belongs at -200 + 500 - 150 = 150.
      EXPECT_FLOAT_EQ(WorldX(i), -200.0f + 100.0f * static_cast<float>(nos[i]) + contentX);
      EXPECT_GT(WorldX(i), -300.0f);
      EXPECT_LT(WorldX(i), 300.0f);
      // Numbers below 0 or from itemNum up are valid places in the pool but have no data, so their
      // objects must be inactive.
      bool hasData = nos[i] >= 0 && nos[i] < itemNum;
      EXPECT_EQ(objs[i]->activeSelf(), hasData) << "number " << nos[i];
      ASSERT_TRUE(lastReport.count(objs[i].get()));
      EXPECT_EQ(lastReport[objs[i].get()].no, nos[i]);
      EXPECT_EQ(lastReport[objs[i].get()].show, hasData);
    }
  }

  ScrollManager* scroller = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* listObject = nullptr;
  InfiniteScrollManager* list = nullptr;
  std::vector<Report> reports;
  std::map<engine::GameObject*, Report> lastReport;
};

TEST_F(InfiniteScrollManagerTest, FillBuildsThePoolUnderTheContentAndReportsEveryItem) {
  // The base is turned so that a copy which took over its rotation would show up below.
  item->transform().SetLocalEulerAngles({0, 0, 30});
  Fill(3);
  const auto& objs = list->GetObjList();
  ASSERT_EQ(objs.size(), 5u);
  EXPECT_EQ(objs[0].get(), item) << "the base is the first item";
  ASSERT_EQ(reports.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(objs[i]->parent(), content);
    EXPECT_FLOAT_EQ(WorldX(i), -200.0f + 100.0f * i);
    EXPECT_EQ(reports[i].no, i);
    EXPECT_EQ(reports[i].obj, objs[i].get());
    EXPECT_EQ(reports[i].show, i < 3);
    EXPECT_EQ(objs[i]->activeSelf(), i < 3);
    if (i > 0) {
      EXPECT_FLOAT_EQ(objs[i]->transform().rotation().z, 0.0f) << "copies are unrotated";
    }
  }
  EXPECT_TRUE(list->IsInit());
}

TEST_F(InfiniteScrollManagerTest, FillSetsTheScrollEndFromTheItemCount) {
  struct Case {
    int items;
    bool keepEnd;
    float endX;
  };
  // The end is the start moved back by one interval for each item after the first: 20 items give
  // -(20 - 1) * 100 = -1900. With isAutoScrollAnchor set, the end already on the scroller is kept.
  const Case cases[] = {
      {20, false, -1900.0f},
      {1, false, 0.0f},
      {0, false, 0.0f},  // an empty list does not get an end beyond its start
      {20, true, -77.0f},
  };
  for (const Case& c : cases) {
    // Set again for each case because a fill may overwrite it; -77 cannot result from any item
    // count at an interval of 100.
    scroller->endPos = {-77, 0, 0};
    scroller->isAutoScrollAnchor = c.keepEnd;
    Fill(c.items);
    EXPECT_FLOAT_EQ(scroller->GetEndAnchorLocalPos().x, c.endX) << c.items << " items";
    EXPECT_EQ(list->GetObjList().size(), 5u) << "a second fill replaces the copies";
  }
}

TEST_F(InfiniteScrollManagerTest, ScrollingLeftRecyclesTheLeftItemToTheRightEnd) {
  Fill(20);
  StartDrag();
  reports.clear();
  // The first item would stand at -200 - 150 = -350, beyond the left border. It takes number 5,
  // and -200 + 500 - 150 = 150.
  ScrollTo(-150);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].obj, item);
  EXPECT_EQ(reports[0].no, 5);
  EXPECT_TRUE(reports[0].show);
  EXPECT_FLOAT_EQ(WorldX(0), 150.0f);
  ExpectPoolInOrder(20);
}

TEST_F(InfiniteScrollManagerTest, ItemsAreReportedInOrderAcrossTheWholeList) {
  Fill(20);
  StartDrag();
  reports.clear();
  // Steps of half an interval let at most one item cross a border at a time, so the reports come
  // in number order.
  for (float x = -50; x >= -1900; x -= 50) {
    ScrollTo(x);
    ExpectPoolInOrder(20);
  }
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    // Numbers 0 to 4 were reported by the fill, which was cleared, so the first recycled item
    // reports 5.
    EXPECT_EQ(reports[i].no, 5 + static_cast<int>(i));
    EXPECT_EQ(reports[i].show, reports[i].no < 20);
  }
  EXPECT_GE(reports.back().no, 21);
  int top = reports.back().no;
  reports.clear();
  for (float x = -1850; x <= 0; x += 50) {
    ScrollTo(x);
    ExpectPoolInOrder(20);
  }
  ASSERT_FALSE(reports.empty());
  // Going back, the rightmost item drops by the pool size. The first report is therefore five
  // below the highest number reached, and the last is 0.
  for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(reports[i].no, top - 5 - static_cast<int>(i));
  EXPECT_EQ(reports.back().no, 0);
}

TEST_F(InfiniteScrollManagerTest, AnItemPastTheRightBorderGoesLeftBeforeTheFirstItemAndHides) {
  // From -90 the fifth item stands at 310. The drag moves the content by -9, which leaves it at
  // 301, still beyond the right border.
  item->transform().SetLocalPosition({-90, 0, 0});
  Fill(20);
  reports.clear();
  StartDrag();
  Step(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].obj, list->GetObjList()[4].get());
  EXPECT_EQ(reports[0].no, -1);
  EXPECT_FALSE(reports[0].show);
  EXPECT_FALSE(list->GetObjList()[4]->activeSelf());
  // Number -1 lies at -90 - 100 = -190 before the content's own offset. It has no data, so the
  // item is placed there but hidden.
  EXPECT_FLOAT_EQ(WorldX(4), WorldX(0) - 100.0f) << "one step before the first item";
}

TEST_F(InfiniteScrollManagerTest, NothingIsRecycledWhileTheListIsNotScrolling) {
  Fill(20);
  reports.clear();
  // No finger is down, so the item stays at -350, outside the border, until a drag begins.
  ScrollTo(-150);
  EXPECT_TRUE(reports.empty());
  EXPECT_FLOAT_EQ(WorldX(0), -350.0f);
  StartDrag();
  Step(2);
  EXPECT_EQ(list->GetObjNoList()[0], 5) << "the first scrolling frames catch up";
  EXPECT_GT(WorldX(0), 0.0f);
}

TEST_F(InfiniteScrollManagerTest, EnablingAgainReportsTheShownItems) {
  // Switching the list off and on before the first fill must not call a callback that has not been
  // set yet.
  listObject->SetActive(false);
  listObject->SetActive(true);
  EXPECT_TRUE(reports.empty()) << "nothing to report before the list is filled";
  Fill(3);
  reports.clear();
  listObject->SetActive(false);
  EXPECT_TRUE(reports.empty());
  listObject->SetActive(true);
  ASSERT_EQ(reports.size(), 3u) << "the two items without data stay hidden and unreported";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reports[i].no, i);
    EXPECT_EQ(reports[i].obj, list->GetObjList()[i].get());
    EXPECT_TRUE(reports[i].show);
  }
}

TEST_F(InfiniteScrollManagerTest, EnablingAfterScrollingReportsTheCurrentNumbers) {
  Fill(20);
  StartDrag();
  // An item stays while -200 + 100 * number - 450 is above -300, which first holds for number 4.
  // The five items then show 4 to 8.
  ScrollTo(-450);
  reports.clear();
  list->SetEnabled(false);
  list->SetEnabled(true);
  ASSERT_EQ(reports.size(), 5u);
  std::vector<int> nos;
  for (const Report& r : reports) nos.push_back(r.no);
  // Sorted because the check is about which numbers are reported, not about their order.
  std::sort(nos.begin(), nos.end());
  EXPECT_EQ(nos, (std::vector<int>{4, 5, 6, 7, 8}));
}

TEST_F(InfiniteScrollManagerTest, AHeldScrollBarKnobRecyclesToo) {
  engine::GameObject* barObject = engine::GameObject::Create("Bar");
  auto* bar = barObject->AddComponent<ScrollBarManager>();
  engine::GameObject* start = engine::GameObject::Create("Start", barObject);
  start->transform().SetPosition({-300, -500, 0});
  engine::GameObject* end = engine::GameObject::Create("End", barObject);
  end->transform().SetPosition({300, -500, 0});
  bar->scrollStartAnchor.Reset(start);
  bar->scrollEndAnchor.Reset(end);
  bar->knob.Reset(AddBox("Knob", {-300, -500, -1}, {40, 40, 2}));
  bar->background.Reset(AddBox("Background", {0, -500, 0}, {640, 40, 2}));
  scroller->isScrollBar = true;
  scroller->scrollBarManager.Reset(bar);
  Fill(20);
  Step();
  Down(-300, -500);
  Step();
  // The middle of the bar is half of the way to the end at -1900, so the content goes to -950. The
  // first item has to climb from 0 past 5 to 10, where it stands at -200 + 1000 - 950 = -150.
  Move(0, -500);
  Step(8);
  ASSERT_TRUE(scroller->IsTouchScrollBarKnob());
  ASSERT_FALSE(scroller->IsScrollFlg()) << "the finger is outside the list's own touch area";
  EXPECT_FLOAT_EQ(content->transform().localPosition().x, -950.0f);
  ExpectPoolInOrder(20);
}

// The sample list: twenty numbered items.
TEST_F(InfiniteScrollManagerTest, ExampleNumbersItsItemsAndLogsTheOnesWithoutData) {
  // The capture has to exist before the step below, in which the example fills the list and logs
  // its first items.
  engine::Log::Capture log;
  auto* example = engine::GameObject::Create("Example")->AddComponent<InfiniteScrollExample>();
  example->infiniteScrollManager.Reset(list);
  Step();
  ASSERT_TRUE(list->IsInit());
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(log.Contains("_no = " + std::to_string(i)));
    EXPECT_EQ(list->GetObjList()[i]->GetComponentInChildren<engine::TextMesh>()->text(), std::to_string(i));
  }
  EXPECT_FLOAT_EQ(scroller->GetEndAnchorLocalPos().x, -1900.0f);
  StartDrag();
  // At the end, number 19 stands at -200 + 1900 - 1900 = -200, so the items to its right carry
  // numbers from 20 up and go through the branch for absent data.
  for (float x = -100; x >= -1900; x -= 100) ScrollTo(x);
  EXPECT_TRUE(log.Contains("_no = 19"));
  EXPECT_TRUE(log.Contains("存在しないデータ : _no = 20"));
  EXPECT_EQ(log.Count("存在しないデータ : _no = 19"), 0u);
  for (std::size_t i = 0; i < 5; ++i) {
    int no = list->GetObjNoList()[i];
    // Items from 20 up have no text of their own to compare.
    if (no < 20) {
      EXPECT_EQ(list->GetObjList()[i]->GetComponentInChildren<engine::TextMesh>(true)->text(), std::to_string(no));
    }
  }
}

}  // namespace
