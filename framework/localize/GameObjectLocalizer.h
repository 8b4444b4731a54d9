#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/localize/Localizer.h"

// Shows the object of the language and hides the other.
class GameObjectLocalizer : public Localizer {
 public:
  engine::Ref<engine::GameObject> m_JapaneseObject;
  engine::Ref<engine::GameObject> m_EnglishObject;

 protected:
  void Localize(bool isEnglish) override;
};
