#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Calls due after a delay on a clock that the owner advances. Calls due at the same moment run
// in the order they were scheduled; a call scheduled while the queue runs, and already due,
// runs in the same Advance.
class DelayQueue {
 public:
  void Schedule(double delaySeconds, std::function<void()> call);
  void Advance(double seconds);
  void Clear() { pending_.clear(); }
  double now() const { return now_; }
  bool empty() const { return pending_.empty(); }

 private:
  struct Pending {
    double due;
    uint64_t order;
    std::function<void()> call;
  };
  bool RunNextDue();

  std::vector<Pending> pending_;
  double now_ = 0.0;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
