#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

// Keeps the authored text and character size of the text mesh on its object and restores
// them (or the English ones) each time the object is enabled.
class TextMeshController : public engine::Component {
 public:
  void OnEnable() override;
  // The text mesh of the same object; the first read keeps its text and size as defaults.
  engine::TextMesh* Instance();
  std::string Text();
  void SetText(const std::string& text);

  bool IS_ENGLISH_CHANGE = false;
  std::string ENGLISH_TEXT;
  float ENGLISH_SIZE = -1.0f;

 private:
  engine::TextMesh* textMesh = nullptr;
  std::string textDef;
  float sizeDef = 0.0f;
};
