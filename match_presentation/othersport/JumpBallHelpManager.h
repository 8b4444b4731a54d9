#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextRenderer.h"

// The jump-ball help of another ball game: for each side a human plays, a text and a bobbing
// arrow fade in, show for a while and fade out.
class JumpBallHelpManager : public engine::Component {
 public:
  enum class AnimationState { UP = 0, DOWN = 1, NONE = 2 };
  static constexpr float FADE_TIME = 0.5f;
  static constexpr float SHOW_TIME = 2.0f;
  static constexpr float MOVE_DISTANCE = 20.0f;
  static constexpr float START_DELAY = 0.5f;
  static constexpr float REST_TIME = 0.2f;

  struct Help {
    engine::Ref<engine::GameObject> helpAnchor;
    engine::Ref<engine::TextRenderer> helpText;
    engine::Ref<engine::Sprite> helpArrow;
    float moveAniTime = 0.0f;
    float moveAniInterval = 0.0f;
    AnimationState animationState = AnimationState::NONE;
    engine::Vector3 arrowDefLocalPos;
    bool isFadeOut = false;
  };
  std::array<Help, 2> help{};

  void Init();
  void FadeIn(int team, float delay);
  void FadeOut(int team);
  void Update() override;
  // The arrow's height below its rest height at a phase of either movement.
  static float ArrowDrop(AnimationState state, float phase);

 private:
  void SetAlpha(Help& h, float alpha);
  void Bob(Help& h, float dt);
};
