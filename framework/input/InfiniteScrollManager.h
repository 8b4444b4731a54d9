#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ScrollManager;

// A horizontally recycling list on top of a ScrollManager: a small pool of items stands in for
// any number of data items. While the list scrolls, an item that passes the recycling border on
// one side jumps to the other end of the pool and takes the data number one pool further on;
// every change is reported through the update callback with the item's number and whether it
// shows data.
class InfiniteScrollManager : public engine::Component {
 public:
  // (data number, pooled item, shown): shown is false for a number outside the data.
  using UpdateCallBack = std::function<void(int, engine::GameObject*, bool)>;

  // Scene data.
  engine::Ref<ScrollManager> scrollManager;
  engine::Ref<engine::GameObject> itemBase;
  int loopObjCreateNum = 5;
  engine::Vector3 itemIntervalSpace{150.0f, 0.0f, 0.0f};
  engine::Vector3 itewmLoopBordaer{1000.0f, 1334.0f, 0.0f};
  engine::Vector3 endAnchorPosOffset;

  void OnEnable() override;
  void FixedUpdate() override;

  // Builds the pool from itemBase (item 0) and reports every item; a second call replaces
  // the copies of the first.
  void SetScrollData(int scrollItemNum, UpdateCallBack callBack);
  void UpdateItemData(int itemNo, engine::GameObject* obj, bool show);
  const std::vector<engine::Ref<engine::GameObject>>& GetObjList() const { return scrollObjList; }
  const std::vector<int>& GetObjNoList() const { return scrollObjNoList; }
  bool IsInit() const { return isInit; }

 private:
  void BuildPool();
  void Recycle(std::size_t index, float shift);

  bool isInit = false;
  std::vector<engine::Ref<engine::GameObject>> scrollObjList;
  std::vector<int> scrollObjNoList;
  int scrollItemNum = 0;
  UpdateCallBack updateCallBack;
};
