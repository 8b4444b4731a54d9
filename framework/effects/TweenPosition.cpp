/*
 * Moves its object between two local positions by the clock. Play stamps the start time, and
 * Update turns the time passed into progress and writes the position until the end is passed. Play
 * does not change whether the component is enabled.
 */
#include "framework/effects/TweenPosition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TweenPosition::Play() {
  startTime = engine::Time::TimeSinceLevelLoad();
  m_PlayState = State::Play;
}

void TweenPosition::Play(engine::Vector3 startPosition, engine::Vector3 endPosition, float tweenTime, float delay) {
  m_StartPosition = startPosition;
  m_EndPosition = endPosition;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

void TweenPosition::Pause() {
  if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenPosition::Resume() {
  if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenPosition::Start() {
  if (m_PlayOnAwake) Play();
}

void TweenPosition::Update() {
  if (m_PlayState != State::Play) return;
  const float now = engine::Time::TimeSinceLevelLoad();
  // Started at 10 with a delay of 1 and a time of 2, the tween begins to move at 11 and is halfway
  // at 12.
  if (now < startTime + m_Delay) return;
  // A zero duration counts as already over rather than dividing by zero.
  const float p = m_TweenTime > 0.0f ? (now - startTime - m_Delay) / m_TweenTime : 2.0f;
  if (p > 1.0f) {
    // Written directly, so the object ends exactly on target however far the last frame overshot.
    transform().SetLocalPosition(m_EndPosition);
    m_PlayState = State::Stop;
    engine::Log::Write("TweenPosition", "TweenEnd");
    return;
  }
  // Rounding in the subtractions can leave p just under 0; the clamp keeps the object from
  // stepping behind its start.
  const float t = std::clamp(p, 0.0f, 1.0f);
  transform().SetLocalPosition(m_StartPosition + (m_EndPosition - m_StartPosition) * t);
}
