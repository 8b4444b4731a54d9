#include "engine/physics/ListenerCache.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CollisionListener.h"

namespace engine {

const std::vector<ListenerCache::Entry>& ListenerCache::Rebuild(const GameObject& object) {
  object_ = &object;
  seen_.clear();
  listeners_.clear();
  for (const auto& c : object.components()) {
    seen_.emplace_back(c.get());
    if (auto* listener = dynamic_cast<CollisionListener*>(c.get())) listeners_.push_back({c.get(), listener});
  }
  return listeners_;
}

bool ListenerCache::Matches(const GameObject& object) const {
  if (object_ != &object) return false;
  const auto& components = object.components();
  if (components.size() != seen_.size()) return false;
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    if (seen_[i].get() != components[i].get()) return false;
  }
  return true;
}

}  // namespace engine
