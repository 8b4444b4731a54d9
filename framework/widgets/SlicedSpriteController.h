#pragma once
#include "engine/sprite/SlicedSprite.h"
#include "framework/widgets/Color32.h"
#include "framework/widgets/SpriteController.h"

// The wrapper of a sliced (nine-slice) sprite: the plain wrapper's picture, colour and scale
// members on the sliced sprite, plus its pixel dimensions and border widths.
class SlicedSpriteController : public SpriteController {
 public:
  engine::SlicedSprite* Sliced();

  // A remembered name, empty included, is answered as it is; only a missing one is looked up.
  std::string TextureName();
  // Selects the picture and re-applies it.
  void SetTextureName(const std::string& name);

  engine::Vector2 Dimensions();
  void SetDimensions(engine::Vector2 dimensions);
  float DimensionsX() { return Dimensions().x; }
  float DimensionsY() { return Dimensions().y; }
  void SetDimensionsX(float x) { SetDimensions({x, DimensionsY()}); }
  void SetDimensionsY(float y) { SetDimensions({DimensionsX(), y}); }
  float BorderLeft();
  float BorderRight();
  float BorderTop();
  float BorderBottom();
  void SetBorderLeft(float v);
  void SetBorderRight(float v);
  void SetBorderTop(float v);
  void SetBorderBottom(float v);

  engine::Color Color() { return ReadColor(Sliced()); }
  void SetColor(engine::Color color) { WriteColor(Sliced(), color); }
  float ColorR() { return Color().r; }
  float ColorG() { return Color().g; }
  float ColorB() { return Color().b; }
  float ColorA() { return Color().a; }
  void SetColorR(float v) { WriteChannel(Sliced(), 0, v); }
  void SetColorG(float v) { WriteChannel(Sliced(), 1, v); }
  void SetColorB(float v) { WriteChannel(Sliced(), 2, v); }
  void SetColorA(float v) { WriteChannel(Sliced(), 3, v); }
  Color32 GetColor32() { return Color32::From(Color()); }
  void SetColor32(Color32 color) { SetColor(color.ToColor()); }

  engine::Vector2 Scale() { return ReadScale(Sliced()); }
  void SetScale(engine::Vector2 scale) { WriteScaleFlat(Sliced(), scale); }
  float ScaleX() { return Scale().x; }
  float ScaleY() { return Scale().y; }
  void SetScaleX(float x) { WriteScaleXY(Sliced(), x, ScaleY()); }
  void SetScaleY(float y) { WriteScaleXY(Sliced(), ScaleX(), y); }

  void Start() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::SlicedSprite> mThisSliced;
};
