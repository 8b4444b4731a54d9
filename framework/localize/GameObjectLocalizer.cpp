/*
 * Gives the two objects opposite active states; either reference may be unset.
 */
#include "framework/localize/GameObjectLocalizer.h"

void GameObjectLocalizer::Localize(bool isEnglish) {
  if (m_JapaneseObject) m_JapaneseObject->SetActive(!isEnglish);
  if (m_EnglishObject) m_EnglishObject->SetActive(isEnglish);
}
