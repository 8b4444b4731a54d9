/*
 * Redirects the base wrapper's picture handling to the object's sliced sprite and adds dimensions
 * and borders. Every access goes through Sliced(), which keeps the component once found; without
 * one, reads give neutral values and writes to the sprite do nothing. The remembered names live in
 * the base class, so Start and OnEnable share its language logic while applying the result through
 * this class's own setter.
 */
#include "framework/widgets/SlicedSpriteController.h"

#include "engine/core/GameObject.h"
#include "framework/core/Define.h"

engine::SlicedSprite* SlicedSpriteController::Sliced() {
  if (!mThisSliced) mThisSliced.Reset(gameObject().GetComponent<engine::SlicedSprite>());
  return mThisSliced.get();
}

std::string SlicedSpriteController::TextureName() {
  if (mTextureName) return *mTextureName;
  engine::SlicedSprite* sliced = Sliced();
  mTextureName = sliced ? sliced->currentName() : std::string();
  return *mTextureName;
}

// The name is remembered even when there is no sliced sprite, and TextureName then answers with
// it.
void SlicedSpriteController::SetTextureName(const std::string& name) {
  mTextureName = name;
  engine::SlicedSprite* sliced = Sliced();
  if (!sliced) return;
  sliced->SetSprite(std::string_view(name));
  sliced->ForceBuild();
}

engine::Vector2 SlicedSpriteController::Dimensions() {
  engine::SlicedSprite* sliced = Sliced();
  return sliced ? sliced->dimensions() : engine::Vector2{};
}

void SlicedSpriteController::SetDimensions(engine::Vector2 dimensions) {
  if (engine::SlicedSprite* sliced = Sliced()) sliced->SetDimensions(dimensions);
}

float SlicedSpriteController::BorderLeft() { return Sliced() ? Sliced()->borderLeft() : 0.0f; }
float SlicedSpriteController::BorderRight() { return Sliced() ? Sliced()->borderRight() : 0.0f; }
float SlicedSpriteController::BorderTop() { return Sliced() ? Sliced()->borderTop() : 0.0f; }
float SlicedSpriteController::BorderBottom() { return Sliced() ? Sliced()->borderBottom() : 0.0f; }

void SlicedSpriteController::SetBorderLeft(float v) {
  if (Sliced()) Sliced()->SetBorderLeft(v);
}
void SlicedSpriteController::SetBorderRight(float v) {
  if (Sliced()) Sliced()->SetBorderRight(v);
}
void SlicedSpriteController::SetBorderTop(float v) {
  if (Sliced()) Sliced()->SetBorderTop(v);
}
void SlicedSpriteController::SetBorderBottom(float v) {
  if (Sliced()) Sliced()->SetBorderBottom(v);
}

void SlicedSpriteController::Start() {
  // The default is taken before the English suffix is added, so it stays the plain name from which
  // both variants are built.
  mDefTextureName = TextureName();
  if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) SetTextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
}

void SlicedSpriteController::OnEnable() {
  if (!ENGLISH_CHANGE_FLG || !mDefTextureName) return;
  // The setter is passed as a callback because SetTextureName is not virtual: called from the base
  // class, it would change the plain sprite instead.
  FollowLanguage(TextureName(), [this](const std::string& name) { SetTextureName(name); });
}
