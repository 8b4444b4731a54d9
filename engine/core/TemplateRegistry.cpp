/*
 * Makes game objects by running a builder on a fresh object. Instantiate takes a registered
 * builder and Clone supplies one that copies a live object; both end in Build, which places the
 * object in the scene, fills it and only then activates it.
 */
#include "engine/core/TemplateRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void TemplateRegistry::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool TemplateRegistry::Has(std::string_view name) const { return builders_.contains(name); }

void TemplateRegistry::Unregister(std::string_view name) {
  auto it = builders_.find(name);
  if (it != builders_.end()) builders_.erase(it);
}

GameObject* TemplateRegistry::Build(std::string name, GameObject* parent, const Builder& builder) {
  auto object = std::make_unique<GameObject>(engine_, std::move(name));
  // Ownership moves to the parent or the engine below, so the pointer returned to the caller does
  // not own the object.
  GameObject* raw = object.get();
  // Raised before attaching, so that wake-up waits until the builder is done.
  raw->constructing_ = true;
  if (parent) {
    parent->AttachChild(std::move(object));
  } else {
    engine_.AddRoot(std::move(object));
  }
  builder(*raw);
  raw->constructing_ = false;
  // An object that is inactive, or sits under an inactive parent, is left asleep.
  if (raw->activeInHierarchy()) engine_.Activate(*raw);
  return raw;
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, GameObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Write("Engine", "no template named " + std::string(name));
    return nullptr;
  }
  instantiateCounts_[std::string(name)]++;
  Builder builder = it->second;  // the builder may register templates itself
  return Build(std::string(name) + "(Clone)", parent, builder);
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                          GameObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Write("Engine", "no template named " + std::string(name));
    return nullptr;
  }
  instantiateCounts_[std::string(name)]++;
  Builder builder = it->second;
  return Build(std::string(name) + "(Clone)", parent, [&](GameObject& o) {
    builder(o);
    // Set after the builder, so this world pose replaces the one it chose, yet before activation,
    // so Awake sees it.
    o.transform().SetPosition(position);
    o.transform().SetRotation(rotation);
  });
}

int TemplateRegistry::InstantiateCount(std::string_view name) const {
  auto it = instantiateCounts_.find(name);
  return it == instantiateCounts_.end() ? 0 : it->second;
}

GameObject* TemplateRegistry::Clone(const GameObject& original, GameObject* parent) {
  return Build(original.name() + "(Clone)", parent, [&](GameObject& copy) { CopyInto(original, copy); });
}

// Field references between copied components are not remapped: each copy keeps its values.
void TemplateRegistry::CopyInto(const GameObject& original, GameObject& copy) {
  copy.transform().CopyLocalFrom(original.transform());
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  // Written straight to the field, leaving activation to Build.
  copy.activeSelf_ = original.activeSelf();
  for (const auto& c : original.components()) {
    if (c->destroyed_) continue;
    if (!c->cloner_) {
      Log::Write("Engine", "component of " + original.name() + " cannot be copied");
      continue;
    }
    auto cloned = c->cloner_(*c);
    // Passed on so that the copy can be cloned in turn.
    cloned->cloner_ = c->cloner_;
    copy.AttachComponent(std::move(cloned));
  }
  for (const auto& child : original.children()) {
    // Children keep their plain names: cloning "Tree" with child "Leaf" gives "Tree(Clone)"
    // holding "Leaf".
    CopyInto(*child, *GameObject::Create(child->name(), &copy));
  }
}

}  // namespace engine
