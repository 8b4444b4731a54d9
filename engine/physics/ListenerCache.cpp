/*
 * Rescans an object's components in one pass, keeping a handle to each for later comparison and a
 * pointer pair for those that are listeners.
 */
#include "engine/physics/ListenerCache.h"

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

}  // namespace engine
