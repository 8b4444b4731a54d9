#pragma once
#include <vector>

// A selection screen's order of catalogue numbers: 0 to N-1, except that an insertion rule
// moves its numbers to follow its own number. Built at the first request and kept.
class SelectOrder {
 public:
  struct OrderInsertData {
    int orderNo = 0;
    std::vector<int> insertNo;
  };

  SelectOrder() = default;
  explicit SelectOrder(std::vector<OrderInsertData> rules) : rules_(std::move(rules)) {}

  // The cached order, or a new one over `count` rows. Insert numbers past the catalogue's
  // end are skipped, so a shorter catalogue still gets every row once.
  const std::vector<int>& Get(int count);
  // Index of the rule whose orderNo is the number, or -1.
  int CheckOrderInsertData(int _orderNo) const;
  const std::vector<OrderInsertData>& rules() const { return rules_; }

 private:
  std::vector<OrderInsertData> rules_;
  std::vector<int> order_;
};
