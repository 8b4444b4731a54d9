/*
 * Looks the sprite up at each call and leaves objects without one alone.
 */
#include "framework/localize/ColorLocalizer.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"

void ColorLocalizer::Localize(bool isEnglish) {
  if (auto* sprite = gameObject().GetComponent<engine::Sprite>()) {
    sprite->SetColor(isEnglish ? m_EnglishColor : m_JapaneseColor);
  }
}
