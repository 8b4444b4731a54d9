/*
 * Scrolls an endless run of positions through a fixed ring of row objects. The rows are built
 * once, then each late update works out the first position from the scroll offset, refills the
 * rows whose position changed and switches parts on or off by the viewport. Filling a row means
 * placing it and then calling the listeners.
 */
#include "engine/sprite/RecyclingListView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Button.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/sprite/ScrollView.h"

namespace engine {

void RecyclingListView::Start() {
  if (!made_) MakeRows();
}

void RecyclingListView::MakeRows() {
  // Set before the checks, so a list started without its view, builder or a positive row size
  // stays empty for good.
  made_ = true;
  if (!scrollView || !scrollView->content || !rowBuilder || rowSize <= 0.0f) return;
  // A 950-high viewport with rows of 95 gives 10 + 2 = 12 objects.
  const int count = static_cast<int>(std::ceil(scrollView->viewport.height / rowSize)) + 2;
  for (int i = 0; i < count; ++i) {
    GameObject* object = rowBuilder(*scrollView->content);
    if (object) rows_.push_back({Ref<GameObject>(object), 0});
  }
  // Must precede the refresh, or listeners added in it would miss the first fill.
  if (onSetup) onSetup();
  Refresh();
}

int RecyclingListView::FirstPosition() const {
  const float offset = scrollView ? scrollView->scrollOffset() : 0.0f;
  // Floor, not truncation, keeps offsets above the top right: with rows of 95, -10 gives -2 and
  // 200 gives 1.
  return static_cast<int>(std::floor(offset / rowSize)) - 1;
}

RecyclingListView::Row& RecyclingListView::RowFor(int position) {
  const int count = static_cast<int>(rows_.size());
  // The remainder of a negative position is negative, so the count is added: with 12 rows, -1 maps
  // to 11.
  return rows_[((position % count) + count) % count];
}

void RecyclingListView::Refresh() {
  if (rows_.empty()) return;
  const int first = FirstPosition();
  // Shows rows without comparing positions, since new rows already hold position 0 and would
  // otherwise be skipped there.
  for (int position = first; position < first + rowObjectCount(); ++position) Show(RowFor(position), position);
  ClipRows();
}

namespace {
template <class T>
void SwitchAll(GameObject& row, bool on) {
  for (T* part : row.GetComponentsInChildren<T>(true)) part->SetEnabled(on);
}
}  // namespace

void RecyclingListView::ClipRows() {
  if (!scrollView || !scrollView->content) return;
  const float contentY = scrollView->content->transform().localPosition().y;
  const Rect& view = scrollView->viewport;
  for (Row& row : rows_) {
    if (!row.object) continue;
    const float middle = contentY + row.object->transform().localPosition().y;
    const bool inside = middle >= view.yMin() && middle <= view.yMax();
    SwitchAll<Sprite>(*row.object, inside);
    SwitchAll<TextRenderer>(*row.object, inside);
    SwitchAll<Button>(*row.object, inside);
  }
}

void RecyclingListView::Show(Row& row, int position) {
  row.position = position;
  if (!row.object) return;
  Vector3 at = row.object->transform().localPosition();
  at.y = -(static_cast<float>(position) + 0.5f) * rowSize;
  row.object->transform().SetLocalPosition(at);
  std::vector<UpdateItem> listeners = listeners_;
  for (auto& listener : listeners) {
    // Checked before each call because an earlier listener may have destroyed the row.
    if (row.object) listener(position, *row.object);
  }
}

void RecyclingListView::LateUpdate() {
  if (!made_ || rows_.empty()) return;
  const int first = FirstPosition();
  // Position p lives in row object (p mod count), so a scroll of one row moves one row object
  // to the other end and leaves the rest alone.
  for (int position = first; position < first + rowObjectCount(); ++position) {
    Row& row = RowFor(position);
    if (row.position != position) Show(row, position);
  }
  ClipRows();
}

}  // namespace engine
