/*
 * Gives access to an object's plain sprite and remembers the picture name last read or set.
 * Members fetch the sprite through Sprite() and hand it to static helpers, which derived wrappers
 * reuse with their own sprite; a missing sprite yields white, scale 1 or size 0, and writes to it
 * are dropped. Start records the default picture name, and OnEnable relies on that record to bring
 * back the picture for the current language.
 */
#include "framework/widgets/SpriteController.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "framework/core/Define.h"

engine::Sprite* SpriteController::Sprite() {
  if (!mThisSprite) {
    for (const auto& c : gameObject().components()) {
      const engine::Component& component = *c;
      // The exact type is compared because a sliced sprite is also an engine::Sprite and would
      // pass an ordinary cast. The search runs again on each call until a sprite is found.
      if (typeid(component) == typeid(engine::Sprite)) {
        mThisSprite.Reset(static_cast<engine::Sprite*>(c.get()));
        break;
      }
    }
  }
  return mThisSprite.get();
}

std::string SpriteController::TextureName() {
  // An empty name is not treated as remembered, so a sprite that receives its picture later is
  // still picked up.
  if (mTextureName && !mTextureName->empty()) return *mTextureName;
  engine::Sprite* sprite = Sprite();
  mTextureName = sprite ? sprite->currentName() : std::string();
  return *mTextureName;
}

void SpriteController::SetTextureName(const std::string& name) {
  mTextureName = name;
  if (engine::Sprite* sprite = Sprite()) sprite->SetSprite(std::string_view(name));
}

engine::Color SpriteController::ReadColor(const engine::Sprite* sprite) {
  return sprite ? sprite->color() : engine::Color::white();
}

void SpriteController::WriteColor(engine::Sprite* sprite, engine::Color color) {
  if (sprite) sprite->SetColor(color);
}

// The colour is copied, one channel is replaced through the pointer table, and the whole colour is
// written back.
void SpriteController::WriteChannel(engine::Sprite* sprite, int channel, float value) {
  if (!sprite) return;
  engine::Color c = sprite->color();
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  *channels[channel] = value;
  sprite->SetColor(c);
}

engine::Vector2 SpriteController::ReadScale(const engine::Sprite* sprite) {
  // Scale 1 is neutral for callers that multiply the scale they read.
  if (!sprite) return {1, 1};
  return {sprite->scale().x, sprite->scale().y};
}

// Sets the z scale to 0, whereas WriteScaleXY keeps the present z. SetScale with a vector comes
// here; the overloads with one or two floats do not.
void SpriteController::WriteScaleFlat(engine::Sprite* sprite, engine::Vector2 scale) {
  if (sprite) sprite->SetScale({scale.x, scale.y, 0});
}

void SpriteController::WriteScaleXY(engine::Sprite* sprite, float x, float y) {
  if (sprite) sprite->SetScale({x, y, sprite->scale().z});
}

engine::Color SpriteController::SpriteColor() { return ReadColor(Sprite()); }
void SpriteController::SetSpriteColor(engine::Color color) { WriteColor(Sprite(), color); }
void SpriteController::SetColorR(float v) { WriteChannel(Sprite(), 0, v); }
void SpriteController::SetColorG(float v) { WriteChannel(Sprite(), 1, v); }
void SpriteController::SetColorB(float v) { WriteChannel(Sprite(), 2, v); }
void SpriteController::SetColorA(float v) { WriteChannel(Sprite(), 3, v); }

engine::Vector2 SpriteController::Scale() { return ReadScale(Sprite()); }
void SpriteController::SetScale(engine::Vector2 scale) { WriteScaleFlat(Sprite(), scale); }
void SpriteController::SetScale(float scale) { SetScale(scale, scale); }
void SpriteController::SetScale(float width, float height) { WriteScaleXY(Sprite(), width, height); }
// The other axis is read back and written again unchanged, since the helper takes both.
void SpriteController::SetScaleX(float x) { WriteScaleXY(Sprite(), x, ScaleY()); }
void SpriteController::SetScaleY(float y) { WriteScaleXY(Sprite(), ScaleX(), y); }

void SpriteController::SetPositionX(float x) {
  engine::Vector3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
}

void SpriteController::SetPositionY(float y) {
  engine::Vector3 p = transform().position();
  p.y = y;
  transform().SetPosition(p);
}

void SpriteController::SetPositionZ(float z) {
  engine::Vector3 p = transform().position();
  p.z = z;
  transform().SetPosition(p);
}

engine::Vector3 SpriteController::GetSize() {
  engine::Sprite* sprite = Sprite();
  return sprite ? sprite->boundsSize() : engine::Vector3{};
}

std::shared_ptr<engine::SpriteCollection> SpriteController::CollectionData() {
  engine::Sprite* sprite = Sprite();
  return sprite ? sprite->collection() : nullptr;
}

// Selects picture 0 of the new collection and leaves the remembered name as it was, so callers set
// the name afterwards to get a particular picture.
void SpriteController::SetCollectionData(std::shared_ptr<engine::SpriteCollection> newCollection) {
  if (engine::Sprite* sprite = Sprite()) sprite->SetSprite(std::move(newCollection), 0);
}

void SpriteController::Start() {
  // The plain name must be stored before the suffix is appended; otherwise FollowLanguage would
  // build on the English name.
  mDefTextureName = TextureName();
  if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) SetTextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
}

void SpriteController::OnEnable() {
  // Until Start has stored a default there is nothing to return to, so an earlier enable leaves
  // the picture alone.
  if (!ENGLISH_CHANGE_FLG || !mDefTextureName) return;
  FollowLanguage(TextureName(), [this](const std::string& name) { SetTextureName(name); });
}

// The language is read on each call, so a change takes effect the next time the object is enabled.
// The current name comes from the caller because derived wrappers read it from their own sprite.
void SpriteController::FollowLanguage(const std::string& current,
                                      const std::function<void(const std::string&)>& show) {
  if (!ENGLISH_CHANGE_FLG || !mDefTextureName) return;
  std::string wanted = *mDefTextureName;
  if (Define::IsEnglishLanguage()) wanted += Define::TEXTURE_ENGLISH_NAME;
  if (current != wanted) show(wanted);
}
