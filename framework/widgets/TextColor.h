#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Gives the material of its object's renderer (its own instance) a fixed colour on creation;
// on a text that draws itself, the text's colour.
class TextColor : public engine::Component {
 public:
  void Awake() override;

  engine::Color mColor = engine::Color::white();
};
