/*
 * Swaps a text mesh between its authored and English content whenever the object is enabled. All
 * access goes through Instance(), which stores the authored values on the first successful lookup,
 * before SetText can overwrite them.
 */
#include "framework/widgets/TextMeshController.h"

#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/Define.h"

engine::TextMesh* TextMeshController::Instance() {
  if (textMesh) return textMesh;
  textMesh = gameObject().GetComponent<engine::TextMesh>();
  if (!textMesh) return nullptr;
  textDef = textMesh->text();
  sizeDef = textMesh->characterSize();
  // A negative size means none was given, so English text then uses the authored size.
  if (ENGLISH_SIZE < 0.0f) ENGLISH_SIZE = sizeDef;
  return textMesh;
}

std::string TextMeshController::Text() {
  engine::TextMesh* mesh = Instance();
  return mesh ? mesh->text() : std::string();
}

void TextMeshController::SetText(const std::string& text) {
  if (engine::TextMesh* mesh = Instance()) mesh->SetText(text);
}

void TextMeshController::OnEnable() {
  engine::TextMesh* mesh = Instance();
  if (!mesh) return;
  const bool english = Define::IsEnglishLanguage();
  mesh->SetText(english ? ENGLISH_TEXT : textDef);
  mesh->SetCharacterSize(english ? ENGLISH_SIZE : sizeDef);
}
