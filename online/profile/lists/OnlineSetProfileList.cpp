/*
 * Supplies the rows of a pick list to a recycling list view. SetListType loads the table and the
 * form's value for the kind, and refreshes at once if rows exist; otherwise the view's own SetUp
 * call brings them in. SetUp hooks OnUpdateItem and sizes the content from max, so the table has
 * to be loaded before it for the height to fit.
 */
#include "online/profile/lists/OnlineSetProfileList.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/ScrollView.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/OnlineUserData.h"
#include "online/profile/lists/OnlineProfileBase.h"

namespace {

// Holds views into the table's text, not copies, so the table must outlive the result.
template <class Table>
std::vector<std::string_view> Rows(const Table& table) {
  return std::vector<std::string_view>(table.begin(), table.end());
}

}  // namespace

void OnlineSetProfileList::SetListType(OnlineProfileList::LIST_TYPE type, OnlineProfileUser& form) {
  using LIST = OnlineProfileList::LIST_TYPE;
  StateType = type;
  switch (type) {
    case LIST::ADDRESS:
      profName = Rows(OnlineUserData::AddressList);
      selectIndex = form.address;
      break;
    case LIST::TACTICS:
      profName = Rows(OnlineUserData::TacticsList);
      selectIndex = form.tactics;
      break;
    case LIST::ACHIEVELINK:
      profName = Rows(OnlineUserData::AchiveLinkList);
      selectIndex = form.achievelink;
      break;
  }
  profNameSort = profName;
  max = static_cast<int>(profName.size());
  // Rows made before the table was known show it now.
  if (listView && listView->madeRows()) {
    SetUp();
    listView->Refresh();
  }
}

void OnlineSetProfileList::SetUp() {
  if (!listView) return;
  // SetListType can call SetUp again; the flag keeps a single listener on the view.
  if (!subscribed_) {
    subscribed_ = true;
    engine::Ref<OnlineSetProfileList> self(*this);
    listView->AddUpdateItemListener([self](int position, engine::GameObject& row) {
      if (self) self->OnUpdateItem(position, row);
    });
  }
  if (scrollRect) {
    scrollRect->movementType = engine::ScrollView::MovementType::Elastic;
    scrollRect->SetContentHeight(listView->rowSize * static_cast<float>(max));
  }
}

// Returns the first row with the same text; text that is not in the table gives 0.
int OnlineSetProfileList::TableRowOf(std::string_view text) const {
  for (int i = 0; i < static_cast<int>(profName.size()); ++i) {
    if (profName[i] == text) return i;
  }
  return 0;
}

void OnlineSetProfileList::OnUpdateItem(int rankCount, engine::GameObject& obj) {
  if (rankCount < 0 || rankCount >= max || rankCount >= static_cast<int>(profNameSort.size())) {
    obj.SetActive(false);
    return;
  }
  obj.SetActive(true);
  auto* row = obj.GetComponent<OnlineProfileBase>();
  if (!row) return;
  std::string_view text = profNameSort[rankCount];
  // The mark compares positions, which works because profNameSort keeps table order; an
  // out-of-range selectIndex marks no row.
  row->SetData(TableRowOf(text), std::string(text), rankCount == selectIndex);
}
