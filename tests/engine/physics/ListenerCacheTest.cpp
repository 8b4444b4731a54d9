/*
 * Checks that a listener cache returns an object's current collision listeners, in the order they
 * were added, as components come and go. Each test fills the cache with a first lookup, changes
 * the components, and looks again through the same cache, so a stale entry would show.
 */
#include "engine/physics/ListenerCache.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
namespace {

class Listener : public Component, public CollisionListener {};

// As large as a Listener, so the allocator may hand a destroyed Listener's memory to it.
class Plain : public Component {
 public:
  unsigned char pad[sizeof(CollisionListener)]{};
};

// The cross-cast ties each cached listener pointer to its component. It reads the live object, so
// an entry for a destroyed component would already be invalid to touch here.
std::vector<Component*> Found(ListenerCache& cache, const GameObject& object) {
  std::vector<Component*> found;
  for (const auto& entry : cache.Of(object)) {
    EXPECT_EQ(dynamic_cast<CollisionListener*>(entry.component), entry.listener);
    found.push_back(entry.component);
  }
  return found;
}

TEST(ListenerCacheTest, FollowsComponentsAddedAndDestroyedAndTheObjectAskedFor) {
  Engine engine;
  GameObject* object = GameObject::Create("object");
  object->AddComponent<Plain>();
  ListenerCache cache;
  EXPECT_TRUE(Found(cache, *object).empty());

  auto* first = object->AddComponent<Listener>();
  auto* second = object->AddComponent<Listener>();
  EXPECT_EQ(Found(cache, *object), (std::vector<Component*>{first, second}));

  engine.Destroy(first);
  // A frame runs between Destroy and the next lookup, so removal is tested once that frame is
  // over.
  engine.StepFrames(1, 0.02f);
  EXPECT_EQ(Found(cache, *object), (std::vector<Component*>{second}));

  GameObject* other = GameObject::Create("other");
  auto* elsewhere = other->AddComponent<Listener>();
  EXPECT_EQ(Found(cache, *other), (std::vector<Component*>{elsewhere}));
  // Going back to the first object must not return the other one's entries.
  EXPECT_EQ(Found(cache, *object), (std::vector<Component*>{second}));
}

TEST(ListenerCacheTest, ADestroyedListenerReplacedInItsPlaceIsNotReportedAgain) {
  static_assert(sizeof(Listener) == sizeof(Plain));
  Engine engine;
  GameObject* object = GameObject::Create("object");
  auto* listener = object->AddComponent<Listener>();
  ListenerCache cache;
  ASSERT_EQ(Found(cache, *object), (std::vector<Component*>{listener}));

  // Same count, and quite likely the same address in the same slot: only the handle tells.
  engine.Destroy(listener);
  engine.StepFrames(1, 0.02f);
  object->AddComponent<Plain>();
  EXPECT_TRUE(Found(cache, *object).empty());
}

}  // namespace
}  // namespace engine
