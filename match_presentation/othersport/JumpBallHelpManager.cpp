/*
 * Runs the help of both sides from named timers, alpha tweens and a per-frame arrow movement. Init
 * hides both sides and schedules FadeIn for the human ones; FadeIn starts the arrow and schedules
 * FadeOut, which ends by switching the anchor off. Update moves the arrows independently of the
 * fades, and a side in state NONE stays still.
 */
#include "match_presentation/othersport/JumpBallHelpManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "match/team/MainCharacterManager.h"

void JumpBallHelpManager::SetAlpha(Help& h, float alpha) {
  if (h.helpText) h.helpText->SetColor({1, 1, 1, alpha});
  if (h.helpArrow) h.helpArrow->SetColor({1, 1, 1, alpha});
}

void JumpBallHelpManager::Init() {
  for (int team = 0; team < 2; ++team) {
    Help& h = help[static_cast<std::size_t>(team)];
    if (h.helpAnchor) h.helpAnchor->SetActive(false);
    if (h.helpArrow) {
      // The position found here becomes the low end of the movement; the point 20 above it is
      // stored as the rest height that Bob subtracts from.
      engine::Vector3 p = h.helpArrow->transform().localPosition() + engine::Vector3{0.0f, MOVE_DISTANCE, 0.0f};
      h.helpArrow->transform().SetLocalPosition(p);
      h.arrowDefLocalPos = p;
    }
    SetAlpha(h, 0.0f);
    h.isFadeOut = false;
    h.animationState = AnimationState::NONE;
    if (MainCharacterManager::isPlayer[static_cast<std::size_t>(team)]) FadeIn(team, START_DELAY);
  }
}

void JumpBallHelpManager::FadeIn(int team, float delay) {
  std::size_t t = team == 1 ? 1 : 0;
  // The side's index is part of the timer name, which keeps the two sides' timers apart.
  Invoke("FadeIn" + std::to_string(t), delay, [this, t] {
    Help& h = help[t];
    if (h.helpAnchor) h.helpAnchor->SetActive(true);
    engine::Tween::ValueTo(&gameObject(), 0.0f, 1.0f, [this, t](float a) { SetAlpha(help[t], a); }).Time(FADE_TIME);
    h.animationState = AnimationState::DOWN;
    h.moveAniTime = 0.0f;
    // Counted from the start of the fade-in: 0.5 + 2.0 = 2.5 s, so the help stands at full alpha
    // for 2 s.
    Invoke("FadeOut" + std::to_string(t), FADE_TIME + SHOW_TIME, [this, t] { FadeOut(static_cast<int>(t)); });
  });
}

void JumpBallHelpManager::FadeOut(int team) {
  std::size_t t = team == 1 ? 1 : 0;
  Help& h = help[t];
  // Only Init clears this flag, so a side fades out once per Init.
  if (h.isFadeOut) return;
  h.isFadeOut = true;
  engine::Tween::ValueTo(&gameObject(), 1.0f, 0.0f, [this, t](float a) { SetAlpha(help[t], a); })
      .Time(FADE_TIME)
      .OnComplete([this, t] {
        if (help[t].helpAnchor) help[t].helpAnchor->SetActive(false);
      });
}

float JumpBallHelpManager::ArrowDrop(AnimationState state, float phase) {
  // Rising starts at a drop of 20 and ends at 0, falling does the reverse, so the arrow does not
  // jump when the state flips. Halfway down the drop is 10.
  if (state == AnimationState::UP) return MOVE_DISTANCE * (1.0f - engine::Easing::Evaluate(engine::EaseType::easeOutExpo, 0.0f, 1.0f, phase));
  if (state == AnimationState::DOWN) return MOVE_DISTANCE * phase;
  return 0.0f;
}

void JumpBallHelpManager::Update() {
  float dt = engine::Time::DeltaTime();
  for (Help& h : help) Bob(h, dt);
}

// Down at 3 a second, a rest of 0.2 s, then up at 2 a second with an easing.
void JumpBallHelpManager::Bob(Help& h, float dt) {
  if (h.animationState == AnimationState::NONE || !h.helpArrow) return;
  if (h.moveAniInterval > 0.0f) {
    h.moveAniInterval -= dt;
    return;
  }
  h.moveAniTime = std::min(1.0f, h.moveAniTime + (h.animationState == AnimationState::UP ? 2.0f : 3.0f) * dt);
  engine::Vector3 p = h.arrowDefLocalPos;
  h.helpArrow->transform().SetLocalPosition({p.x, p.y - ArrowDrop(h.animationState, h.moveAniTime), p.z});
  if (h.moveAniTime < 1.0f) return;
  h.moveAniTime = 0.0f;
  // The rest is set only after a fall, so the arrow pauses at the bottom and turns at the top
  // without a stop.
  if (h.animationState == AnimationState::DOWN) h.moveAniInterval = REST_TIME;
  h.animationState = h.animationState == AnimationState::UP ? AnimationState::DOWN : AnimationState::UP;
}
