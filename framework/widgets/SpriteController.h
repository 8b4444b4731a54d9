#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"

// What screens change a plain toolkit sprite through: picture by name, colour and channels,
// scale and position. The sprite is looked up once and kept, and the picture name read or
// written is remembered, so the per-frame fades never search the object again.
// The sliced and clipped wrappers hide these members with their own (no virtuals): members
// they inherit act on the object's plain sprite.
class SpriteController : public engine::Component {
 public:
  // The plain sprite of this object (a sliced or clipped sprite is not one).
  engine::Sprite* Sprite();

  // The remembered name, else the current definition's name (then remembered); empty when the
  // sprite has no collection or definition, and then asked again at the next read.
  std::string TextureName();
  void SetTextureName(const std::string& name);

  engine::Color Color() { return SpriteColor(); }
  void SetColor(engine::Color color) { SetSpriteColor(color); }
  engine::Color SpriteColor();
  void SetSpriteColor(engine::Color color);
  float ColorR() { return SpriteColor().r; }
  float ColorG() { return SpriteColor().g; }
  float ColorB() { return SpriteColor().b; }
  float ColorA() { return SpriteColor().a; }
  void SetColorR(float v);
  void SetColorG(float v);
  void SetColorB(float v);
  void SetColorA(float v);

  engine::Vector2 Scale();
  void SetScale(engine::Vector2 scale);
  void SetScale(float scale);
  void SetScale(float width, float height);
  float ScaleX() { return Scale().x; }
  float ScaleY() { return Scale().y; }
  void SetScaleX(float x);
  void SetScaleY(float y);

  // The object's world position with one component replaced.
  void SetPositionX(float x);
  void SetPositionY(float y);
  void SetPositionZ(float z);

  engine::Vector3 GetSize();
  engine::Vector3 Size() { return GetSize(); }
  std::shared_ptr<engine::SpriteCollection> CollectionData();
  void SetCollectionData(std::shared_ptr<engine::SpriteCollection> newCollection);

  // Scene data: the sprite returns to its default picture each time its object is enabled.
  bool ENGLISH_CHANGE_FLG = false;

  void Start() override;
  void OnEnable() override;

 protected:
  // Shows the default picture (or its English variant) unless it already shows it.
  void FollowLanguage(const std::string& current, const std::function<void(const std::string&)>& show);

  // Shared by the three wrappers, each on its own kind of sprite (null: nothing happens).
  static engine::Color ReadColor(const engine::Sprite* sprite);
  static void WriteColor(engine::Sprite* sprite, engine::Color color);
  // Channel 0..3: red, green, blue, alpha; the other three are kept.
  static void WriteChannel(engine::Sprite* sprite, int channel, float value);
  static engine::Vector2 ReadScale(const engine::Sprite* sprite);
  static void WriteScaleFlat(engine::Sprite* sprite, engine::Vector2 scale);
  static void WriteScaleXY(engine::Sprite* sprite, float x, float y);

  std::optional<std::string> mDefTextureName;
  std::optional<std::string> mTextureName;

 private:
  engine::Ref<engine::Sprite> mThisSprite;
};
