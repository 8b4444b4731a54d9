/*
 * Hands the list manager an item count and a callback at start; the manager then calls back with a
 * number, a pooled object and a shown flag, and the number is written into that object's text.
 */
#include "framework/input/InfiniteScrollExample.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/input/InfiniteScrollItemExample.h"
#include "framework/input/InfiniteScrollManager.h"

void InfiniteScrollExample::Start() {
  if (!infiniteScrollManager) return;
  // The manager keeps the callback after Start returns, so it tests self before use.
  engine::Ref<InfiniteScrollExample> self(this);
  infiniteScrollManager->SetScrollData(ITEM_NUM, [self](int no, engine::GameObject* obj, bool show) {
    if (self) self->UpdateItem(no, obj, show);
  });
}

void InfiniteScrollExample::UpdateItem(int no, engine::GameObject* obj, bool show) {
  if (!show) {
    engine::Log::Write("InfiniteScrollExample", "存在しないデータ : _no = " + std::to_string(no));
    return;
  }
  engine::Log::Write("InfiniteScrollExample", "_no = " + std::to_string(no));
  if (auto* item = obj ? obj->GetComponent<InfiniteScrollItemExample>() : nullptr) item->SetText(std::to_string(no));
}
