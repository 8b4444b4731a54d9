/*
 * Gives three element types without a common colour interface the same fade and alpha handling.
 * Small ColourOf and Paint overloads hide the differences, two templates do the work, and the
 * public overloads forward to them. Both templates stop the element's tweens before touching its
 * colour, so the latest call wins.
 */
#include "tournament/productions/ProductionParts.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/input/TouchManager.h"
#include "framework/store/StringExtension.h"

namespace {

// The widgets spell the getter Color() and the text renderer color(); a further element type needs
// its own pair of these overloads.
engine::Color ColourOf(SpriteController& e) { return e.Color(); }
engine::Color ColourOf(SlicedSpriteController& e) { return e.Color(); }
engine::Color ColourOf(engine::TextRenderer& e) { return e.color(); }
void Paint(SpriteController& e, engine::Color c) { e.SetColor(c); }
void Paint(SlicedSpriteController& e, engine::Color c) { e.SetColor(c); }
void Paint(engine::TextRenderer& e, engine::Color c) { e.SetColor(c); }

// The time is returned even for a null element, so a caller that waits on it keeps its pace. A
// negative time selects FADE_TIME, while 0 stays 0.
template <class T>
float FadeElement(T* element, float alpha, float time) {
  const float seconds = time < 0.0f ? ProductionParts::FADE_TIME : time;
  if (!element) return seconds;
  engine::Color target = ColourOf(*element);
  target.a = alpha;
  engine::Tween::Stop(element->gameObject());
  // The tween outlives this call, so its callbacks hold a Ref and test it at each use instead of
  // keeping the raw pointer.
  engine::Ref<T> ref(*element);
  engine::Tween::ColorTo(element->gameObject(), [ref] { return ref ? ColourOf(*ref) : engine::Color(); },
                         [ref](engine::Color c) {
                           if (ref) Paint(*ref, c);
                         },
                         target)
      .Time(seconds);
  return seconds;
}

template <class T>
void SetElementAlpha(T* element, float alpha) {
  if (!element) return;
  // Stopped first, or a running fade would overwrite the new alpha at its next step.
  engine::Tween::Stop(element->gameObject());
  engine::Color c = ColourOf(*element);
  c.a = alpha;
  Paint(*element, c);
}

}  // namespace

float ProductionParts::Fade(SpriteController* _element, float _alpha, float _time) {
  return FadeElement(_element, _alpha, _time);
}
float ProductionParts::Fade(SlicedSpriteController* _element, float _alpha, float _time) {
  return FadeElement(_element, _alpha, _time);
}
float ProductionParts::Fade(engine::TextRenderer* _element, float _alpha, float _time) {
  return FadeElement(_element, _alpha, _time);
}
void ProductionParts::SetAlpha(SpriteController* _element, float _alpha) { SetElementAlpha(_element, _alpha); }
void ProductionParts::SetAlpha(SlicedSpriteController* _element, float _alpha) { SetElementAlpha(_element, _alpha); }
void ProductionParts::SetAlpha(engine::TextRenderer* _element, float _alpha) { SetElementAlpha(_element, _alpha); }

void ProductionParts::Show(engine::Component* _element, bool _show) {
  if (_element) _element->gameObject().SetActive(_show);
}

// Without a touch manager this is false, so a routine looping on it keeps waiting.
bool ProductionParts::IsTouched(const engine::GameObject* _dimmer) {
  auto touch = TouchManager::Instance();
  return touch && touch->CheckHitObject(_dimmer, 0);
}

// Round 1, match 2 gives "１回戦 第２試合"; for round 3 the match number is ignored.
std::string ProductionParts::BattleCaption(int _battleNum, int _battleNo) {
  if (_battleNum == 3) return "決勝戦";
  return StringExtension::ConvStrEm(std::to_string(_battleNum)) + "回戦 第" +
         StringExtension::ConvStrEm(std::to_string(_battleNo)) + "試合";
}
