#include "engine/device/DelayQueue.h"

#include <algorithm>

namespace engine {

void DelayQueue::Schedule(double delaySeconds, std::function<void()> call) {
  pending_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(call)});
}

void DelayQueue::Advance(double seconds) {
  double target = now_ + std::max(0.0, seconds);
  while (RunNextDue(target)) {
  }
  now_ = target;
}

bool DelayQueue::RunNextDue(double target) {
  auto next = pending_.end();
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->due > target) continue;
    if (next == pending_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
  }
  if (next == pending_.end()) return false;
  // The clock reads the call's own moment while it runs, so what it schedules counts from then.
  now_ = std::max(now_, next->due);
  auto call = std::move(next->call);
  pending_.erase(next);
  call();
  return true;
}

}  // namespace engine
