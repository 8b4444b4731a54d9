#pragma once
#include <memory>
#include <vector>

#include "backend/records/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RecyclingListView;
class ScrollView;
}  // namespace engine

// The row provider of the weekly list: the recycling list view's rows show the answer's
// schools, best first, the own school marked.
class OnlineSetRanking : public engine::Component {
 public:
  static constexpr int DEFAULT_MAX = 30;

  int max = DEFAULT_MAX;
  std::shared_ptr<std::vector<UserData>> dailyUser = std::make_shared<std::vector<UserData>>();
  // Scene data.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::RecyclingListView> listView;

  void SetData(std::shared_ptr<std::vector<UserData>> value) { dailyUser = std::move(value); }
  // The list view's set-up call, once it has made its rows; the list calls it again once the
  // rows are known.
  void SetUp();
  void OnUpdateItem(int rankCount, engine::GameObject& obj);

 private:
  bool subscribed_ = false;
};
