/*
 * Looks the text mesh up at each call and skips objects without one.
 */
#include "framework/localize/TextLocalizer.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"

void TextLocalizer::Localize(bool isEnglish) {
  if (auto* text = gameObject().GetComponent<engine::TextMesh>()) text->SetText(isEnglish ? m_EnglishText : m_JapaneseText);
}
