#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class InfiniteScrollManager;

// A sample of the recycling list: twenty numbered items, each showing its number.
class InfiniteScrollExample : public engine::Component {
 public:
  static constexpr int ITEM_NUM = 20;

  // Scene data.
  engine::Ref<InfiniteScrollManager> infiniteScrollManager;

  void Start() override;
  void UpdateItem(int no, engine::GameObject* obj, bool show);
};
