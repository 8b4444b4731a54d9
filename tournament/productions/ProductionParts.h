#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

namespace engine {
class GameObject;
}

// What the tournament's productions share: the fades of an element's alpha (0.5 s unless
// told otherwise, after stopping the element's tweens), setting an alpha at once, the touch
// on a production's dimmer, and the caption of a round and match.
class ProductionParts {
 public:
  ProductionParts() = delete;

  static constexpr float FADE_TIME = 0.5f;

  // Each returns the fade's time; a missing element is left alone.
  static float Fade(SpriteController* _element, float _alpha, float _time = -1.0f);
  static float Fade(SlicedSpriteController* _element, float _alpha, float _time = -1.0f);
  static float Fade(engine::TextRenderer* _element, float _alpha, float _time = -1.0f);
  // Stops the element's tweens and sets its alpha, other channels kept.
  static void SetAlpha(SpriteController* _element, float _alpha);
  static void SetAlpha(SlicedSpriteController* _element, float _alpha);
  static void SetAlpha(engine::TextRenderer* _element, float _alpha);
  static void Show(engine::Component* _element, bool _show);

  // Finger 0 on the dimmer in this frame: pressing, held or lifting.
  static bool IsTouched(const engine::GameObject* _dimmer);

  // "決勝戦" for round 3; otherwise the round and match in full-width digits.
  static std::string BattleCaption(int _battleNum, int _battleNo);
};
