#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Removes a launched firework once it has lived its time.
class FireWorksDestroyScript : public engine::Component {
 public:
  // The object to remove; unset means this script's own object, which is what a copy wants
  // (a reference set on the template would still point at the template).
  engine::Ref<engine::GameObject> FireWork;
  float DestroyTime = 3.0f;
  float nowTime = 0.0f;

  void Update() override;
};
