#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sprite/Sprite.h"

// A self-contained colour tween of one sprite, with a delay, pause and resume, on game time
// since the resident scene loaded. Pausing does not hold the clock.
class TweenColor : public engine::Component {
 public:
  enum class State { Stop = 0, Play = 1, Pause = 2 };

  void Play();
  void Play(engine::Color startColor, engine::Color endColor, float tweenTime, float delay);
  void Pause();
  void Resume();
  void Start() override;
  void Update() override;

  engine::Ref<engine::Sprite> m_target;
  engine::Color m_StartColor = engine::Color::white();
  engine::Color m_EndColor = engine::Color::white();
  float m_TweenTime = 1.0f;
  float m_Delay = 0.0f;
  bool m_PlayOnAwake = false;

  State PlayState() const { return m_PlayState; }

 private:
  State m_PlayState = State::Stop;
  float startTime = 0.0f;
};
