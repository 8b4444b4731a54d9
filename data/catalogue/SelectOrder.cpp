/*
 * Builds the order by taking the lowest number left and then pulling forward the numbers its rule
 * names.
 */
#include "data/catalogue/SelectOrder.h"

#include <algorithm>
#include <list>

const std::vector<int>& SelectOrder::Get(int count) {
  // Once an order exists, count is ignored; an empty result is not kept, so the next call tries
  // again.
  if (!order_.empty()) return order_;
  std::list<int> work;
  for (int n = 0; n < count; ++n) work.push_back(n);
  std::vector<int> order;
  while (!work.empty()) {
    int first = work.front();
    work.pop_front();
    order.push_back(first);
    int rule = CheckOrderInsertData(first);
    if (rule < 0) continue;
    // A rule {0, {3}} over five rows gives 0, 3, 1, 2, 4. The rule of an inserted number is not
    // applied.
    for (int n : rules_[static_cast<std::size_t>(rule)].insertNo) {
      auto it = std::find(work.begin(), work.end(), n);
      if (it == work.end()) continue;
      order.push_back(n);
      work.erase(it);
    }
  }
  order_ = std::move(order);
  return order_;
}

int SelectOrder::CheckOrderInsertData(int _orderNo) const {
  for (std::size_t i = 0; i < rules_.size(); ++i) {
    if (rules_[i].orderNo == _orderNo) return static_cast<int>(i);
  }
  return -1;
}
