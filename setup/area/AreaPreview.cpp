/*
 * Swaps in one court's sprites and starts their tweens together: three slide along x while fading
 * in, and the name only fades. Start positions and the clear colour are set at once but the tweens
 * wait, so the sprites stay invisible during the delay.
 */
#include "setup/area/AreaPreview.h"

#include <cstdio>
#include <string>

#include "engine/tween/TweenSystem.h"

namespace {
std::string TwoDigits(int num) {
  char text[16];
  // Pads to match the sprite names: 3 gives "03" and 12 gives "12".
  std::snprintf(text, sizeof text, "%02d", num);
  return text;
}
}  // namespace

void AreaPreview::ShowAreaPreview(int _num, float _waitTime) {
  std::string no = TwoDigits(_num);
  if (areaTable) areaTable->SetSprite("course_Illust_area" + no);
  if (areaName) areaName->SetSprite("font_area" + no);
  if (areaText) areaText->SetSprite("text_area" + no);
  Slide(areaTable.get(), 150.0f, _waitTime);
  // The negative start brings the frame in from the left, against the other two from the right.
  Slide(areaNameFrame.get(), -80.0f, _waitTime);
  Slide(areaText.get(), 180.0f, _waitTime);
  Fade(areaName.get(), _waitTime);
}

// Moves the sprite from local x `_fromX` to 0 while it fades in.
void AreaPreview::Slide(engine::Sprite* _sprite, float _fromX, float _waitTime) {
  if (!_sprite) return;
  engine::GameObject& object = _sprite->gameObject();
  // Only x is animated; y and z keep their placed values.
  engine::Vector3 at = object.transform().localPosition();
  object.transform().SetLocalPosition({_fromX, at.y, at.z});
  engine::TweenSystem::Of(gameObject().engine())
      .MoveTo(object, {0, at.y, at.z}, engine::Axes::X)
      .Local()
      .Time(SLIDE_TIME)
      .Delay(_waitTime)
      .Ease(engine::EaseType::linear);
  Fade(_sprite, _waitTime);
}

// From clear white to white.
void AreaPreview::Fade(engine::Sprite* _sprite, float _waitTime) {
  if (!_sprite) return;
  engine::GameObject& object = _sprite->gameObject();
  _sprite->SetColor({1, 1, 1, 0});
  // The tween can outlive the sprite, so its callback tests a Ref.
  engine::Ref<engine::Sprite> sprite(_sprite);
  engine::TweenSystem::Of(gameObject().engine()).ValueTo(&object, engine::Color{1, 1, 1, 0}, engine::Color::white(), [sprite](engine::Color c) {
         if (sprite) sprite->SetColor(c);
       })
      .Time(SLIDE_TIME)
      .Delay(_waitTime)
      .Ease(engine::EaseType::linear);
}
