#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;
class GameObject;

// Stored object templates: builders registered by name that fill a fresh object.
// Components added by a builder wake up only after the whole object is built, as they would
// when a stored template is loaded, so their Awake sees every field the builder set.
class TemplateRegistry {
 public:
  using Builder = std::function<void(GameObject&)>;

  explicit TemplateRegistry(Engine& engine) : engine_(engine) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  void Unregister(std::string_view name);
  // Builds "name(Clone)" under `parent` (top level when null); nullptr when no such template.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
  GameObject* Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                          GameObject* parent = nullptr);
  // Copies a live object with its components and children; the copy is named "name(Clone)".
  GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
  // Builds an object with deferred wake-up from any builder, without registering it.
  GameObject* Build(std::string name, GameObject* parent, const Builder& builder);
  int InstantiateCount(std::string_view name) const;

 private:
  void CopyInto(const GameObject& original, GameObject& copy);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, int, std::less<>> instantiateCounts_;
};

}  // namespace engine
