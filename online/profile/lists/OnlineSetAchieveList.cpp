/*
 * Supplies the rows of one title-picker tab to a recycling list view. SetListType takes over the
 * rows offered for a tag and the form's title for the slot, SetUp hooks the row callback and sizes
 * the content, and OnUpdateItem then fills or hides whichever row object the view hands over. Rows
 * that already exist when the tab changes are refreshed at once.
 */
#include "online/profile/lists/OnlineSetAchieveList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/ScrollView.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/lists/OnlineAchieveBase.h"

void OnlineSetAchieveList::SetListType(OnlineAchieveList::ACHIEVE_TYPE type, OnlineAchieveList::TAG_TYPE tag,
                                       OnlineProfileUser& form) {
  StateType = type;
  profName = OnlineAchieveList::OfferedRows(static_cast<int>(tag));
  selectIndex = type == OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1 ? form.achieve1 : form.achieve2;
  max = static_cast<int>(profName.size());
  if (listView && listView->madeRows()) {
    SetUp();
    listView->Refresh();
  }
}

void OnlineSetAchieveList::SetUp() {
  if (!listView) return;
  // SetUp runs again on a tab change; a second listener would fill the same row twice.
  if (!subscribed_) {
    subscribed_ = true;
    engine::Ref<OnlineSetAchieveList> self(*this);
    listView->AddUpdateItemListener([self](int position, engine::GameObject& row) {
      if (self) self->OnUpdateItem(position, row);
    });
  }
  if (scrollRect) scrollRect->SetContentHeight(listView->rowSize * static_cast<float>(max));
}

void OnlineSetAchieveList::OnUpdateItem(int rankCount, engine::GameObject& obj) {
  if (rankCount < 0 || rankCount >= max || rankCount >= static_cast<int>(profName.size())) {
    obj.SetActive(false);
    return;
  }
  obj.SetActive(true);
  const OnlineUserData::AchiveRow& row = profName[rankCount];
  // An index outside the title table counts as 0, so -1 marks the row carrying title 0's word. The
  // match is by word, since one row stands for the titles sharing it.
  const int safeSelect = selectIndex >= 0 && selectIndex < OnlineUserData::ACHIEVE_NUM ? selectIndex : 0;
  const bool chosen = row[0] == OnlineUserData::AchiveList[safeSelect][0];
  const int no = OnlineAchieveList::TitleRowOf(row[0]);
  if (OnlineUserData::CheckNonUse(no)) {
    obj.SetActive(false);
    engine::Vector3 at = obj.transform().localPosition();
    obj.transform().SetLocalPosition({at.x, at.y + HIDDEN_ROW_SHIFT, at.z});
    return;
  }
  const auto& pending = OnlineUserData::newAchieveList();
  const bool fresh = std::find(pending.begin(), pending.end(), no) != pending.end();
  if (auto* base = obj.GetComponent<OnlineAchieveBase>()) {
    base->SetData(StateType, no, std::string(row[0]), std::string(row[1]), chosen, fresh);
  }
}
