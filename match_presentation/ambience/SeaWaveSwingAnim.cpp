/*
 * Starts one looping tween on local x when the object starts; y and z are passed back as they are.
 */
#include "match_presentation/ambience/SeaWaveSwingAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void SeaWaveSwingAnim::Start() {
  engine::Vector3 p = transform().localPosition();
  engine::Tween::MoveTo(gameObject(), {p.x + SWING, p.y, p.z})
      .Local()
      .Time(time)
      .Ease(engine::EaseType::easeInOutSine)
      .Loop(engine::LoopType::PingPong);
}
