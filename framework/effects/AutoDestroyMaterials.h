#pragma once
#include "engine/core/Component.h"

// Frees the material copies of renderers when their objects go. A root placed on an object
// hands the duty to one non-root component on each renderer's object below it.
class AutoDestroyMaterials : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  bool IsRoot = true;
  bool IsActive = true;
};
