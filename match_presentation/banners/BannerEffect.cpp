/*
 * Runs two clocks side by side after BeginSequence: Update adds up effectTime and destroys the
 * object at EFFECT_TIME, while the Sequence coroutine slides the anchor in and out. The coroutine
 * does not end the banner, so EFFECT_TIME must cover OUT_START_TIME plus FADE_OUT_TIME for the
 * whole slide to be seen; the standard times give 2.25 within 2.75.
 */
#include "match_presentation/banners/BannerEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

float BannerEffect::RemainViewDisplayTime() const { return std::max(EFFECT_REAL_TIME - effectTime, 0.0f); }

// A number outside the list hides every lettering.
void BannerEffect::ActivateText(int no) {
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    if (text[i]) text[i]->SetActive(i == no);
  }
}

void BannerEffect::Start() {
  if (startOnCreate) BeginSequence();
}

void BannerEffect::BeginSequence(bool delayed) {
  isPlaying = true;
  StartRoutine(Sequence(delayed));
}

void BannerEffect::Update() {
  if (!isPlaying) return;
  effectTime += engine::Time::DeltaTime();
  if (effectTime >= EFFECT_TIME) gameObject().engine().Destroy(&gameObject());
}

engine::Routine BannerEffect::Sequence(bool delayed) {
  if (!textAnchor) co_return;
  if (delayed) {
    co_await engine::NextFrame();
    co_await engine::Wait(delayTime);
  }
  // Read before the first tween moves the anchor, since the exit needs it: a start at 900 leaves
  // to -900.
  float x0 = textAnchor->transform().localPosition().x;
  engine::Tween::MoveTo(*textAnchor, {0.0f, 0.0f, 0.0f}, engine::Axes::X)
      .Time(FADE_IN_TIME)
      .Ease(engine::EaseType::easeOutBack)
      .Local();
  co_await engine::Wait(OUT_START_TIME);
  engine::Tween::MoveTo(*textAnchor, {-x0, 0.0f, 0.0f}, engine::Axes::X)
      .Time(FADE_OUT_TIME)
      .Ease(engine::EaseType::easeOutQuad)
      .Local();
}
