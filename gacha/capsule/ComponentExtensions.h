#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Small helpers over components.
class ComponentExtensions {
 public:
  // Every object below the component's object, depth first, inactive ones only when asked;
  // the object itself is left out.
  static std::vector<engine::GameObject*> GetChildren(const engine::Component& self, bool includeInactive = false);

  ComponentExtensions() = delete;
};
