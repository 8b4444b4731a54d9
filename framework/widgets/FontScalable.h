#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

// Keeps a text mesh's size in the world while it is drawn at a font size of at least 12.
class FontScalable : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  float fontScale = 1.0f;

 private:
  engine::TextMesh* tetxMesh = nullptr;
};
