#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/profile/lists/OnlineProfileList.h"

namespace engine {
class GameObject;
class RecyclingListView;
class ScrollView;
}  // namespace engine

// The item provider of a pick list: fills the recycling list view's rows from the table of
// the list's kind, in table order, the row of the form's current value marked.
class OnlineSetProfileList : public engine::Component {
 public:
  static constexpr int DEFAULT_MAX = 30;

  int max = DEFAULT_MAX;
  std::vector<std::string_view> profName;
  std::vector<std::string_view> profNameSort;
  // Scene data.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::RecyclingListView> listView;
  engine::Ref<OnlineProfileList> onlineProfileList;
  OnlineProfileList::LIST_TYPE StateType = OnlineProfileList::LIST_TYPE::ADDRESS;
  int selectIndex = 0;

  void SetListType(OnlineProfileList::LIST_TYPE type, OnlineProfileUser& onlineProfileUser);
  // The list view's set-up call, once it has made its rows.
  void SetUp();
  void OnUpdateItem(int rankCount, engine::GameObject& obj);

 private:
  int TableRowOf(std::string_view text) const;

  bool subscribed_ = false;
};
