#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class CollisionListener;

// The collision listeners among one object's components. Looking them up costs a cross-cast per
// component, for every contact on every step; the cache repeats it only when the object or its
// component list has changed since the last look. A handle per component makes a destroyed one
// count as a change even if a new component later takes its address.
class ListenerCache {
 public:
  struct Entry {
    Component* component = nullptr;
    CollisionListener* listener = nullptr;
  };

  // The listeners on `object`, in component order.
  const std::vector<Entry>& Of(const GameObject& object) { return Matches(object) ? listeners_ : Rebuild(object); }

 private:
  bool Matches(const GameObject& object) const {
    if (object_ != &object) return false;
    const auto& components = object.components();
    if (components.size() != seen_.size()) return false;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i].get() != components[i].get()) return false;
    }
    return true;
  }
  const std::vector<Entry>& Rebuild(const GameObject& object);

  const GameObject* object_ = nullptr;
  std::vector<Ref<Component>> seen_;
  std::vector<Entry> listeners_;
};

}  // namespace engine
