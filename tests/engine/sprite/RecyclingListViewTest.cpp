/*
 * Checks a list that shows many positions with a few reused row objects. The first frame runs the
 * set-up callback, builds the rows and reports which position each one shows; later frames report
 * only rows that moved to another position. The tests read these reports, clearing them before a
 * scroll so that only its effect remains.
 */
#include "engine/sprite/RecyclingListView.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/ScrollView.h"

namespace engine {
namespace {

// A 400-high viewport with rows of 95: ceil(400 / 95) + 2 = 7 row objects.
struct RecyclingListViewFixture : ::testing::Test {
  RecyclingListViewFixture() {
    auto* object = GameObject::Create("List");
    view = object->AddComponent<ScrollView>();
    view->viewport = {-300, -400, 600, 400};
    view->movementType = ScrollView::MovementType::Unrestricted;
    view->content = GameObject::Create("Content", object);
    list = object->AddComponent<RecyclingListView>();
    list->scrollView = view;
    list->rowBuilder = [](GameObject& parent) { return GameObject::Create("Row", &parent); };
    list->onSetup = [this] {
      // Stores how many rows were reported before set-up: 0 proves the order, while the initial -1
      // would mean that set-up never ran.
      setupEvents = static_cast<int>(reports.size());
      list->AddUpdateItemListener([this](int position, GameObject& row) { reports.push_back({position, &row}); });
      // Ten rows of 95 give the content height, which the list itself does not limit its positions
      // to.
      view->SetContentHeight(95.0f * 10);
    };
  }
  void Frame() { engine.Step(1.0f / 60.0f); }
  std::vector<int> Positions() const {
    std::vector<int> p;
    for (const auto& r : reports) p.push_back(r.first);
    return p;
  }

  Engine engine;
  ScrollView* view;
  RecyclingListView* list;
  std::vector<std::pair<int, GameObject*>> reports;
  int setupEvents = -1;
};

TEST_F(RecyclingListViewFixture, SetUpComesBeforeTheFirstRowsWhichIncludeTheRowAboveTheTop) {
  Frame();
  EXPECT_EQ(list->rowObjectCount(), 7);
  EXPECT_EQ(setupEvents, 0);
  EXPECT_EQ(Positions(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
  // Entry 1 is position 0, whose centre lies half a row, 47.5, below the content's top.
  EXPECT_FLOAT_EQ(reports[1].second->transform().localPosition().y, -47.5f);
}

TEST_F(RecyclingListViewFixture, AScrollMovesOnlyTheRowsThatMustShowAnotherPosition) {
  Frame();
  std::map<int, GameObject*> rowOf;
  for (const auto& [position, row] : reports) rowOf[position] = row;
  reports.clear();
  // An offset of 200 puts row 2 at the top. With one row above it the seven objects show 1 to 7,
  // so only two change.
  view->SetScrollOffset(95.0f * 2 + 10);
  Frame();
  EXPECT_EQ(Positions(), (std::vector<int>{6, 7})) << "the rows of -1 and 0 went to the end";
  EXPECT_EQ(reports[0].second, rowOf[-1]);
  reports.clear();
  // Row 9 is now at the top, so the objects cover 8 to 14.
  view->SetScrollOffset(95.0f * 9);
  Frame();
  EXPECT_EQ(Positions().back(), 14) << "positions past the last row are reported too";
}

}  // namespace
}  // namespace engine
