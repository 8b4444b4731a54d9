#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class ScrollView;

// A scrolling list that makes only as many row objects as the viewport can show (plus one
// above and one below) and moves them along as the content scrolls. On its first frame it
// makes the rows from `rowBuilder` under the scroll view's content, calls `onSetup` (where the
// item provider subscribes to the row-update event and sizes the content), then raises the
// event for every row. Afterwards a row is reported again, with (position, row object),
// whenever it must show another position. Positions follow the scroll offset and are not
// bounded by any count: the row above the first (-1) and rows past the end are reported too,
// and the provider decides what to show there. Row object k shows the position p with
// p mod count = k. Rows sit at y = -(position + 0.5) × rowSize. The toolkit draws no clipped
// regions, so a row whose middle lies outside the scroll view's viewport is neither drawn nor
// touchable (its sprites, texts and buttons are switched off; its active flag stays the
// provider's).
class RecyclingListView : public Component {
 public:
  using RowBuilder = std::function<GameObject*(GameObject& parent)>;
  using UpdateItem = std::function<void(int position, GameObject& row)>;

  Ref<ScrollView> scrollView;
  RowBuilder rowBuilder;
  float rowSize = 95.0f;
  std::function<void()> onSetup;

  void AddUpdateItemListener(UpdateItem listener) { listeners_.push_back(std::move(listener)); }
  // Raises the event for every row again (the provider's data changed).
  void Refresh();
  int rowObjectCount() const { return static_cast<int>(rows_.size()); }
  bool madeRows() const { return made_; }
  // The position a row object shows now.
  int PositionOf(int rowIndex) const { return rows_.at(rowIndex).position; }

  void Start() override;
  void LateUpdate() override;

 private:
  struct Row {
    Ref<GameObject> object;
    int position = 0;
  };

  void MakeRows();
  int FirstPosition() const;
  Row& RowFor(int position);
  void Show(Row& row, int position);
  void ClipRows();

  std::vector<Row> rows_;
  std::vector<UpdateItem> listeners_;
  bool made_ = false;
};

}  // namespace engine
