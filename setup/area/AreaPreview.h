#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"

// An animated court preview that no screen shows: after a wait the court's illustration, its
// name with its frame and its text slide in and fade to opaque.
class AreaPreview : public engine::Component {
 public:
  static constexpr float SLIDE_TIME = 0.3f;

  void ShowAreaPreview(int _num, float _waitTime);

  // Scene data.
  engine::Ref<engine::Sprite> areaTable;
  engine::Ref<engine::Sprite> areaName;
  engine::Ref<engine::Sprite> areaNameFrame;
  engine::Ref<engine::Sprite> areaText;

 private:
  void Slide(engine::Sprite* _sprite, float _fromX, float _waitTime);
  void Fade(engine::Sprite* _sprite, float _waitTime);
};
