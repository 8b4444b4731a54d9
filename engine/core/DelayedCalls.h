#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Calls by name after a delay in game time, optionally repeating, per owning component.
class DelayedCalls {
 public:
  void Add(Component* owner, std::string name, double due, float repeatRate, std::function<void()> call);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  void CancelOwnedByObject(const GameObject* object);
  bool IsPending(const Component* owner, std::string_view name) const;
  bool IsPending(const Component* owner) const;
  // Runs every call due at `now`, earliest first; a repeating call runs at most once a pass.
  void RunDue(double now);
  std::size_t Count() const { return calls_.size(); }

 private:
  struct Call {
    uint64_t sequence = 0;
    Ref<Component> owner;
    const Component* ownerPtr = nullptr;
    std::string name;
    double due = 0.0;
    float repeatRate = 0.0f;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
  uint64_t nextSequence_ = 1;
};

}  // namespace engine
