#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// An object that only a scene editor shows: it hides itself when the game runs.
class EditorOnlyShow : public engine::Component {
 public:
  void Awake() override { gameObject().SetActive(false); }
};
