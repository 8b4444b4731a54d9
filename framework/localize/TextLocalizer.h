#pragma once

#include <string>

#include "framework/localize/Localizer.h"

// The text mesh of the same object takes the text of the language.
class TextLocalizer : public Localizer {
 public:
  std::string m_JapaneseText;
  std::string m_EnglishText;

 protected:
  void Localize(bool isEnglish) override;
};
