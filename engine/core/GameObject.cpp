/*
 * Builds and edits the tree of scene objects and tells the engine when an object's effective
 * activity changes. Ownership moves as a unique_ptr between a parent's children_ and the engine's
 * roots. SetActive and SetParent compare activeInHierarchy before and after their change and call
 * Activate or Deactivate only when the two differ. Lookups walk the same tree, by a single name or
 * by a path taken one segment at a time.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Splits "a/b/c" into "a" with rest "b/c". Without a slash rest is empty, and "a/" gives the same
// result as "a".
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) {
    rest = {};
    return path;
  }
  rest = path.substr(slash + 1);
  return path.substr(0, slash);
}

}  // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& e = Engine::Current();
  auto object = std::make_unique<GameObject>(e, std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    parent->AttachChild(std::move(object));
  } else {
    e.AddRoot(std::move(object));
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  std::string_view rest;
  std::string_view first = FirstSegment(nameOrPath, rest);
  for (const auto& root : Engine::Current().roots()) {
    if (!root->activeInHierarchy()) continue;
    if (rest.empty()) {
      if (root->name_ == first) return root.get();
      // A single name is searched at any depth, and inactive objects are not pushed, so their
      // subtrees are skipped. Children are tested before any is expanded, and the last one pushed
      // is expanded first: if siblings A and B both hold an X, the X under B is returned.
      std::vector<const GameObject*> stack{root.get()};
      while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->children_) {
          if (!c->activeInHierarchy()) continue;
          if (c->name_ == first) return c.get();
          stack.push_back(c.get());
        }
      }
    } else if (root->name_ == first) {
      GameObject* found = root->FindChild(rest);
      // FindChild also returns inactive objects, hence the check. On a miss the loop goes on to
      // the next root of the same name.
      if (found && found->activeInHierarchy()) return found;
    }
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    // An object under construction, or anywhere below one, counts as inactive whatever its own
    // flag says.
    if (!o->activeSelf_ || o->constructing_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Below an inactive ancestor both readings are false, so only the flag changes and the engine is
  // not called.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (!was && now) engine_->Activate(*this);
  if (was && !now) engine_->Deactivate(*this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // Refusing the object itself and its own descendants keeps the tree free of cycles, in which
  // objects would own each other.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
  // The world pose has to be read before the move, since its values depend on the old parent.
  Vector3 position = transform_.position();
  Quaternion rotation = transform_.rotation();
  Vector3 scale = transform_.lossyScale();
  bool was = activeInHierarchy();
  std::unique_ptr<GameObject> owned = parent_ ? parent_->DetachChild(this) : engine_->TakeRoot(this);
  if (newParent) {
    newParent->AttachChild(std::move(owned));
  } else {
    engine_->AddRoot(std::move(owned));
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::one();
    // World scale 6 under a parent scaled 2 gives local scale 3. An axis on which the parent's
    // scale is 0 keeps the world value instead of dividing by zero.
    auto d = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.SetLocalScale({d(scale.x, parentScale.x), d(scale.y, parentScale.y), d(scale.z, parentScale.z)});
  }
  bool now = activeInHierarchy();
  if (!was && now) engine_->Activate(*this);
  if (was && !now) engine_->Deactivate(*this);
}

GameObject* GameObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  std::string_view rest;
  std::string_view first = FirstSegment(nameOrPath, rest);
  for (const auto& c : children_) {
    if (c->name_ != first) continue;
    if (rest.empty()) return c.get();
    // When the rest of the path fails here, later siblings of the same name are still tried.
    if (GameObject* deeper = c->FindChild(rest)) return deeper;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

bool GameObject::SendMessage(std::string_view message, const std::any& argument) {
  bool handled = false;
  // Handlers may add or destroy components, which would upset a loop over components_. The handles
  // are collected first, and one whose component has died meanwhile reads as empty.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : components_) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    if (r && !r->destroyed_) handled |= r->OnMessage(message, argument);
  }
  return handled;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Both back pointers are set before RefreshLive, so the engine is given a component that already
  // knows its object.
  raw->gameObject_ = this;
  raw->transform_ = &transform_;
  components_.push_back(std::move(component));
  if (activeInHierarchy()) engine_->RefreshLive(*raw);
  return raw;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->transform_.MarkWorldStale();
  children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Taken out of the slot before the erase, which would otherwise destroy the child.
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->transform_.MarkWorldStale();
  return owned;
}

}  // namespace engine
