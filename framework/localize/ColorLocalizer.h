#pragma once

#include "engine/math/Color.h"
#include "framework/localize/Localizer.h"

// The plain sprite of the same object takes the colour of the language.
class ColorLocalizer : public Localizer {
 public:
  engine::Color m_JapaneseColor = engine::Color::white();
  engine::Color m_EnglishColor = engine::Color::white();

 protected:
  void Localize(bool isEnglish) override;
};
