/*
 * Fills a recycling list with school records. SetUp hooks OnUpdateItem to the list view and sizes
 * the scroll content; from then on the list asks for rows by position, and each is filled from
 * dailyUser as it stands at that moment, or hidden.
 */
#include "online/ranking/OnlineSetRanking.h"

#include "backend/CloudNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/ScrollView.h"
#include "online/ranking/OnlineRankBase.h"

namespace {

OnlineRankBase* RowOf(engine::GameObject& obj) {
  if (auto* row = obj.GetComponent<OnlineRankBase>()) return row;
  for (const auto& child : obj.children()) {
    if (auto* row = RowOf(*child)) return row;
  }
  return nullptr;
}

}  // namespace

void OnlineSetRanking::SetUp() {
  if (!listView) return;
  // SetUp runs more than once; a second listener would fill each row twice.
  if (!subscribed_) {
    subscribed_ = true;
    engine::Ref<OnlineSetRanking> self(*this);
    listView->AddUpdateItemListener([self](int position, engine::GameObject& row) {
      if (self) self->OnUpdateItem(position, row);
    });
  }
  if (scrollRect) {
    scrollRect->movementType = engine::ScrollView::MovementType::Elastic;
    scrollRect->SetContentHeight(listView->rowSize * static_cast<float>(max));
  }
  // Rows made before the answer was known show it now.
  if (listView->madeRows()) listView->Refresh();
}

void OnlineSetRanking::OnUpdateItem(int rankCount, engine::GameObject& obj) {
  // Positions past the answer's end are hidden, so 12 schools leave rows 12 to 29 blank.
  if (rankCount < 0 || rankCount >= max || rankCount >= static_cast<int>(dailyUser->size())) {
    obj.SetActive(false);
    return;
  }
  obj.SetActive(true);
  OnlineRankBase* row = RowOf(obj);
  if (!row) return;
  const UserData& user = (*dailyUser)[rankCount];
  auto client = CloudNetwork::Instance();
  // An empty school id is not a match, or a player without a school would own each unnamed row.
  const bool own = client && !user.schoolData.schoolId.empty() && user.schoolData.schoolId == client->GetSchoolId();
  row->SetData(rankCount, rankCount + 1, user.schoolData.schoolName, own, user.weeklyData.weeklyWin,
               user.weeklyData.weeklyScoreRate);
}
