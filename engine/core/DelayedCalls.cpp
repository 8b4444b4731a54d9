/*
 * Holds pending calls in an unsorted list and runs the due ones by time, then by order of adding.
 * A callback may add or cancel calls during the pass, so RunDue works from sequence numbers and
 * looks each one up again. Each entry keeps its owner twice: the Ref tells whether it still
 * exists, the raw pointer is only compared.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Lets a call due at 0.3 run when summed frame times reach only 0.2999999.
constexpr double kDueSlack = 1e-6;
}

void DelayedCalls::Add(Component* owner, std::string name, double due, float repeatRate,
                       std::function<void()> call) {
  Call c;
  c.sequence = nextSequence_++;
  c.owner = owner;
  c.ownerPtr = owner;
  c.name = std::move(name);
  c.due = due;
  c.repeatRate = repeatRate;
  c.call = std::move(call);
  calls_.push_back(std::move(c));
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.ownerPtr == owner && c.name == name; });
}

void DelayedCalls::CancelAll(const Component* owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.ownerPtr == owner; });
}

void DelayedCalls::CancelOwnedByObject(const GameObject* object) {
  std::erase_if(calls_, [&](const Call& c) {
    Component* o = c.owner.get();
    // The null test comes first; entries whose owner is gone are dropped as well.
    return !o || &o->gameObject() == object || o->gameObject().IsChildOf(*object);
  });
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.ownerPtr == owner && c.name == name; });
}

bool DelayedCalls::IsPending(const Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.ownerPtr == owner; });
}

void DelayedCalls::RunDue(double now) {
  std::vector<std::pair<double, uint64_t>> due;
  for (const Call& c : calls_) {
    if (c.due <= now + kDueSlack) due.emplace_back(c.due, c.sequence);
  }
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    // A named copy, not a structured binding: clang 14 cannot capture bindings in lambdas.
    const uint64_t sequence = entry.second;
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.sequence == sequence; });
    if (it == calls_.end()) continue;  // cancelled by an earlier call
    if (it->ownerPtr && !it->owner) {
      calls_.erase(it);
      continue;
    }
    // The copy is taken and the entry advanced or erased before the call, which may change calls_
    // and invalidate the iterator.
    std::function<void()> call = it->call;
    if (it->repeatRate > 0.0f) {
      // Counted from the due time, so lateness does not add up: due 1.0, rate 0.5, run at 1.2,
      // next at 1.5.
      it->due += it->repeatRate;
    } else {
      calls_.erase(it);
    }
    call();
  }
}

}  // namespace engine
