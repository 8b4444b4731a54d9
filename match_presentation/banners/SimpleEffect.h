#pragma once
#include "framework/core/MonoBehaviourExtension.h"

// An effect that removes itself `lifeTime` seconds of game time after it was created.
class SimpleEffect : public MonoBehaviourExtension {
 public:
  // Scene data.
  float lifeTime = 1.0f;
  void Start() override;
};
