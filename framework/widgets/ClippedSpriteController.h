#pragma once
#include "engine/math/Rect.h"
#include "engine/sprite/ClippedSprite.h"
#include "framework/widgets/Color32.h"
#include "framework/widgets/SpriteController.h"

// The wrapper of a clipped sprite: picture, colour and scale on the clipped sprite, plus the
// clip rectangle one value at a time.
class ClippedSpriteController : public SpriteController {
 public:
  engine::ClippedSprite* Clipped();

  // As the sliced wrapper: a remembered name, empty included, is answered as it is.
  std::string TextureName();
  void SetTextureName(const std::string& name);

  float RegionX() { return ClipRect().x; }
  float RegionY() { return ClipRect().y; }
  float RegionW() { return ClipRect().width; }
  float RegionH() { return ClipRect().height; }
  // x and y move the rectangle keeping its size; width and height keep its position.
  void SetRegionX(float v);
  void SetRegionY(float v);
  void SetRegionW(float v);
  void SetRegionH(float v);

  engine::Color Color() { return ReadColor(Clipped()); }
  void SetColor(engine::Color color) { WriteColor(Clipped(), color); }
  float ColorR() { return Color().r; }
  float ColorG() { return Color().g; }
  float ColorB() { return Color().b; }
  float ColorA() { return Color().a; }
  void SetColorR(float v) { WriteChannel(Clipped(), 0, v); }
  void SetColorG(float v) { WriteChannel(Clipped(), 1, v); }
  void SetColorB(float v) { WriteChannel(Clipped(), 2, v); }
  void SetColorA(float v) { WriteChannel(Clipped(), 3, v); }
  Color32 GetColor32() { return Color32::From(Color()); }
  void SetColor32(Color32 color) { SetColor(color.ToColor()); }

  engine::Vector2 Scale() { return ReadScale(Clipped()); }
  void SetScale(engine::Vector2 scale) { WriteScaleFlat(Clipped(), scale); }
  float ScaleX() { return Scale().x; }
  float ScaleY() { return Scale().y; }
  void SetScaleX(float x) { WriteScaleXY(Clipped(), x, ScaleY()); }
  void SetScaleY(float y) { WriteScaleXY(Clipped(), ScaleX(), y); }

  void Start() override;
  void OnEnable() override;

 private:
  engine::Rect ClipRect();
  void SetClipRect(engine::Rect rect);

  engine::Ref<engine::ClippedSprite> mThisSliced;
  engine::Rect region;
};
