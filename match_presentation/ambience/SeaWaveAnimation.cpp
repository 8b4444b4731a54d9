/*
 * Starts one endless back-and-forth tween of the wave's height; the callback holds its own sprite
 * reference and tests it on each step.
 */
#include "match_presentation/ambience/SeaWaveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void SeaWaveAnimation::Start() {
  engine::Ref<engine::SlicedSprite> sprite = waveSprite;
  engine::Tween::ValueTo(&gameObject(), HEIGHT_FROM, HEIGHT_TO, [sprite](float value) {
    if (sprite) sprite->SetDimensions({WIDTH, value});
  })
      .Time(animTime)
      .Ease(engine::EaseType::easeInOutSine)
      .Loop(engine::LoopType::PingPong);
}
