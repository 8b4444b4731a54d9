/*
 * Lets a few pooled objects stand in for a long list. SetScrollData must run first: it stores the
 * count and callback, builds the pool, reports its items and sets the scroll manager's end.
 * FixedUpdate then watches item positions and hands those past the border to Recycle. Two parallel
 * lists hold the objects and their data numbers, so an index must mean the same item in both.
 */
#include "framework/input/InfiniteScrollManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "framework/input/ScrollManager.h"
#include "framework/geometry/TransformExtension.h"

void InfiniteScrollManager::SetScrollData(int itemNum, UpdateCallBack callBack) {
  if (!scrollManager || !itemBase) {
    engine::Log::Write("InfiniteScrollManager", "scroll manager or item base is not set");
    return;
  }
  scrollItemNum = std::max(itemNum, 0);
  updateCallBack = std::move(callBack);
  BuildPool();
  for (std::size_t i = 0; i < scrollObjList.size(); ++i) {
    bool shown = scrollObjNoList[i] < scrollItemNum;
    // An item without data is hidden here as it is when recycled, so that re-enabling the list
    // cannot report it as shown.
    scrollObjList[i]->SetActive(shown);
    UpdateItemData(scrollObjNoList[i], scrollObjList[i].get(), shown);
  }
  // The list moves against the interval, so 20 items at 150 apart put the end 19 * 150 = 2850 to
  // the left of the offset.
  if (!scrollManager->isAutoScrollAnchor) {
    // An empty list keeps its end on its first item rather than beyond its start.
    float steps = static_cast<float>(std::max(scrollItemNum - 1, 0));
    scrollManager->SetEndAnchorPos(endAnchorPosOffset - itemIntervalSpace * steps);
  }
  // Set last, so FixedUpdate and OnEnable do nothing before the pool exists.
  isInit = true;
}

void InfiniteScrollManager::BuildPool() {
  engine::Engine& engine = gameObject().engine();
  // Starts at 1 because slot 0 is itemBase itself, which the next build uses again.
  for (std::size_t i = 1; i < scrollObjList.size(); ++i) {
    if (scrollObjList[i]) engine.Destroy(scrollObjList[i].get());
  }
  scrollObjList.assign(1, itemBase);
  scrollObjNoList.assign(1, 0);
  engine::GameObject& parent = scrollManager->GetScrollObj().gameObject();
  engine::Vector3 origin = itemBase->transform().position();
  int pool = std::max(loopObjCreateNum, 1);
  for (int i = 1; i < pool; ++i) {
    engine::GameObject* copy = engine.templates().Clone(*itemBase, &parent);
    copy->transform().SetPosition(origin + engine::Vector3{itemIntervalSpace.x * static_cast<float>(i), 0.0f, 0.0f});
    copy->transform().SetRotation(engine::Quaternion::identity());
    scrollObjList.emplace_back(copy);
    scrollObjNoList.push_back(i);
  }
}

void InfiniteScrollManager::FixedUpdate() {
  if (!isInit || !scrollManager) return;
  if (!scrollManager->isScroll && !scrollManager->IsTouchScrollBarKnob()) return;
  float centre = scrollManager->transform().position().x;
  // The width of the whole pool: 5 items at 150 apart jump by 750, which lands an item one
  // interval beyond the far end.
  float shift = itemIntervalSpace.x * static_cast<float>(scrollObjList.size());
  for (std::size_t i = 0; i < scrollObjList.size(); ++i) {
    engine::GameObject* item = scrollObjList[i].get();
    if (!item) continue;
    float x = item->transform().position().x;
    if (x <= centre - itewmLoopBordaer.x) {
      Recycle(i, shift);
    } else if (x >= centre + itewmLoopBordaer.x) {
      Recycle(i, -shift);
    }
  }
}

// Moves an item to the other end of the pool; its number moves by the pool size with it.
void InfiniteScrollManager::Recycle(std::size_t index, float shift) {
  engine::GameObject* item = scrollObjList[index].get();
  int pool = static_cast<int>(scrollObjList.size());
  TransformExtension::AddLocalPositionX(item->transform(), shift);
  int& no = scrollObjNoList[index];
  // With a pool of 5, item 2 becomes 7 on a jump to the right and goes back to 2 on a jump to the
  // left.
  no += shift > 0.0f ? pool : -pool;
  bool active = shift > 0.0f ? no < scrollItemNum : no >= 0;
  item->SetActive(active);
  UpdateItemData(no, item, active);
}

void InfiniteScrollManager::OnEnable() {
  if (!isInit) return;
  for (std::size_t i = 0; i < scrollObjList.size(); ++i) {
    engine::GameObject* item = scrollObjList[i].get();
    // Hidden items have no data to show, so they are not reported again.
    if (item && item->activeSelf()) UpdateItemData(scrollObjNoList[i], item, true);
  }
}

void InfiniteScrollManager::UpdateItemData(int itemNo, engine::GameObject* obj, bool show) {
  if (updateCallBack) updateCallBack(itemNo, obj, show);
}
