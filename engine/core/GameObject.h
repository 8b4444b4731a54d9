/*
 * Declares the node of the scene tree and defines its typed component queries. AddComponent builds
 * a component, gives it a cloner when its type can be copied, and passes it to AttachComponent,
 * which stores it and informs the engine if the object is active. Queries match by dynamic_cast,
 * so asking for a base class finds derived components, and they skip those marked destroyed. Child
 * searches follow children_ down and parent searches follow parent_ up; ownership runs downwards
 * only.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// Only declared here because Engine.h includes this header; a full include would be circular.
class Engine;

// A scene object: name, tag, layer, active flag, a transform, components and children.
// Objects are owned by their parent (or by the engine at the top level).
class GameObject : public Object {
 public:
  // Creates a live object in the current engine, under `parent` or at the top level.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Finds an active object by name, or by a path of names separated by '/'.
  static GameObject* Find(std::string_view nameOrPath);

  // Construction alone leaves the object outside the tree and without an owner there; Create also
  // hands it to a parent or to the engine.
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // The object's own flag only. It can be true while activeInHierarchy is false because of an
  // ancestor.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroying() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Null for a top-level object.
  GameObject* parent() const { return parent_; }
  // With worldPositionStays the local values are recomputed from the old world pose; without it
  // they are kept, so the object takes its place relative to the new parent. Nothing happens when
  // the new parent is the current one, this object or one of its descendants.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  // Null when the index is out of range.
  GameObject* Child(std::size_t index) const;
  // Direct child by name, or a path of names separated by '/'; inactive ones included.
  GameObject* FindChild(std::string_view nameOrPath) const;
  // Looks through all ancestors, not just the direct parent. An object is not a child of itself.
  bool IsChildOf(const GameObject& ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // Unfiltered, unlike the typed queries: components marked destroyed are still listed while they
  // remain in the vector.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers a named message to every component of this object; true when one handled it.
  bool SendMessage(std::string_view message, const std::any& argument = {});

  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Component;
  friend class TemplateRegistry;

  Component* AttachComponent(std::unique_ptr<Component> component);
  void AttachChild(std::unique_ptr<GameObject> child);
  // Gives up ownership to the caller; null when the object is not a direct child.
  std::unique_ptr<GameObject> DetachChild(GameObject* child);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // While set, activeInHierarchy is false for this object and all below it, so AttachComponent
  // does not call RefreshLive.
  bool constructing_ = false;
  bool destroyPending_ = false;
  bool tearingDown_ = false;
  bool surviveSceneLoad_ = false;
  // Components keep a raw pointer to this member. Being declared before components_, it is
  // destroyed after them.
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // The concrete type is known only here, so the copy function is stored now and can later be
  // called through a plain Component. Types that cannot be copied still compile but get no cloner
  // from this call.
  if constexpr (std::is_copy_constructible_v<T>) {
    component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  return static_cast<T*>(AttachComponent(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  // The first match in the order of attachment wins, and the object's activity is not considered.
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole subtree, since nothing below it can be
  // active.
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  // This object's own components come first, then each child's full subtree in turn.
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  // Results are in depth-first order: this object's matches, then those of each child's subtree.
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // The search starts at this object itself and accepts inactive ones on the way up.
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
