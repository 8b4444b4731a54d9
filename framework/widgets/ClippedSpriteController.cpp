/*
 * Passes picture and clip-rectangle calls on to the clipped sprite of the same object. The sprite
 * is looked up on first use, and calls made without one change nothing on screen. Start notes the
 * original picture name before any language change, and OnEnable relies on that note.
 */
#include "framework/widgets/ClippedSpriteController.h"

#include "engine/core/GameObject.h"
#include "framework/core/Define.h"

engine::ClippedSprite* ClippedSpriteController::Clipped() {
  if (!mThisSliced) mThisSliced.Reset(gameObject().GetComponent<engine::ClippedSprite>());
  return mThisSliced.get();
}

std::string ClippedSpriteController::TextureName() {
  if (mTextureName) return *mTextureName;
  engine::ClippedSprite* clipped = Clipped();
  // Without a sprite an empty name is remembered, and it stays the answer until SetTextureName is
  // called.
  mTextureName = clipped ? clipped->currentName() : std::string();
  return *mTextureName;
}

void ClippedSpriteController::SetTextureName(const std::string& name) {
  mTextureName = name;
  if (engine::ClippedSprite* clipped = Clipped()) clipped->SetSprite(std::string_view(name));
}

engine::Rect ClippedSpriteController::ClipRect() {
  engine::ClippedSprite* clipped = Clipped();
  return clipped ? clipped->clipRect() : engine::Rect{};
}

void ClippedSpriteController::SetClipRect(engine::Rect rect) {
  if (engine::ClippedSprite* clipped = Clipped()) clipped->SetClipRect(rect);
}

void ClippedSpriteController::SetRegionX(float v) {
  // The sprite takes its rectangle whole, so each of these setters reads the current one afresh,
  // changes one value and writes it back.
  region = ClipRect();
  region.x = v;
  SetClipRect(region);
}

void ClippedSpriteController::SetRegionY(float v) {
  region = ClipRect();
  region.y = v;
  SetClipRect(region);
}

void ClippedSpriteController::SetRegionW(float v) {
  region = ClipRect();
  region.width = v;
  SetClipRect(region);
}

void ClippedSpriteController::SetRegionH(float v) {
  region = ClipRect();
  region.height = v;
  SetClipRect(region);
}

void ClippedSpriteController::Start() {
  // Must come before the switch below, so that the default name stays free of the English suffix.
  mDefTextureName = TextureName();
  if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) SetTextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
}

void ClippedSpriteController::OnEnable() {
  // An enable that comes before Start has no default name yet and leaves the picture alone.
  if (!ENGLISH_CHANGE_FLG || !mDefTextureName) return;
  FollowLanguage(TextureName(), [this](const std::string& name) { SetTextureName(name); });
}
