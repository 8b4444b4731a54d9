#pragma once
#include <functional>
#include <utility>
#include <vector>

// A comparer from an ordered list of comparisons: the first one that tells the two apart
// decides; 0 when none does.
template <class T>
class MultiKeyComp {
 public:
  using Comparison = std::function<int(const T&, const T&)>;
  explicit MultiKeyComp(std::vector<Comparison> _comps) : comps(std::move(_comps)) {}

  int Compare(const T& x, const T& y) const {
    for (const Comparison& comp : comps) {
      if (int order = comp(x, y)) return order;
    }
    return 0;
  }

 private:
  std::vector<Comparison> comps;
};
