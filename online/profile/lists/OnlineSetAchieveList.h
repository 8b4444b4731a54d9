#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/profile/lists/OnlineAchieveList.h"

namespace engine {
class GameObject;
class RecyclingListView;
class ScrollView;
}  // namespace engine

// The item provider of one tab of the title picker: the tab's rows (hidden titles left out),
// each standing for the first title row with its word.
class OnlineSetAchieveList : public engine::Component {
 public:
  static constexpr int DEFAULT_MAX = 30;
  // A hidden title's row, should one reach a row object, is moved this far up out of the way.
  static constexpr float HIDDEN_ROW_SHIFT = 100.0f;

  int max = DEFAULT_MAX;
  std::vector<OnlineUserData::AchiveRow> profName;
  // Scene data.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::RecyclingListView> listView;
  engine::Ref<OnlineAchieveList> onlineAchieveList;
  OnlineAchieveList::ACHIEVE_TYPE StateType = OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1;
  int selectIndex = 0;

  void SetListType(OnlineAchieveList::ACHIEVE_TYPE type, OnlineAchieveList::TAG_TYPE tag,
                   OnlineProfileUser& onlineProfileUser);
  void SetUp();
  void OnUpdateItem(int rankCount, engine::GameObject& obj);

 private:
  bool subscribed_ = false;
};
