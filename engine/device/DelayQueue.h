#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Calls due after a delay on a clock that the owner advances. Calls due at the same moment run
// in the order they were scheduled. While a call runs the clock reads its due moment, so a call
// it schedules counts from then and runs in the same Advance when it falls due within it.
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
  bool RunNextDue(double target);

  std::vector<Pending> pending_;
  double now_ = 0.0;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
