#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A self-contained tween of its own object's local position, with a delay, pause and resume,
// on game time since the resident scene loaded. Pausing does not hold the clock.
class TweenPosition : public engine::Component {
 public:
  enum class State { Stop = 0, Play = 1, Pause = 2 };

  void Play();
  void Play(engine::Vector3 startPosition, engine::Vector3 endPosition, float tweenTime, float delay);
  void Pause();
  void Resume();
  void Start() override;
  void Update() override;

  engine::Vector3 m_StartPosition;
  engine::Vector3 m_EndPosition;
  float m_TweenTime = 1.0f;
  float m_Delay = 0.0f;
  bool m_PlayOnAwake = false;

  State PlayState() const { return m_PlayState; }

 private:
  State m_PlayState = State::Stop;
  float startTime = 0.0f;
};
