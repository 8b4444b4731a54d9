/*
 * Blends a sprite's colour by the clock. Play stamps the start time, and Update derives the
 * progress from it on each frame until it writes the end colour and stops. A resumed tween
 * therefore jumps to where it would have been without the pause.
 */
#include "framework/effects/TweenColor.h"

#include "engine/core/Time.h"

void TweenColor::Play() {
  startTime = engine::Time::TimeSinceLevelLoad();
  m_PlayState = State::Play;
  // Update advances the tween, so a disabled component is switched on here.
  SetEnabled(true);
}

void TweenColor::Play(engine::Color startColor, engine::Color endColor, float tweenTime, float delay) {
  m_StartColor = startColor;
  m_EndColor = endColor;
  m_TweenTime = tweenTime;
  m_Delay = delay;
  Play();
}

void TweenColor::Pause() {
  if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenColor::Resume() {
  if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenColor::Start() {
  if (m_PlayOnAwake) Play();
}

void TweenColor::Update() {
  if (m_PlayState != State::Play) return;
  const float now = engine::Time::TimeSinceLevelLoad();
  // During the delay the sprite keeps the colour it has, not the start colour.
  if (now < startTime + m_Delay) return;
  // A zero duration counts as already over rather than dividing by zero.
  const float p = m_TweenTime > 0.0f ? (now - startTime - m_Delay) / m_TweenTime : 2.0f;
  // A progress of exactly 1 still takes the blend below, and the tween stops on a later frame.
  if (p > 1.0f) {
    if (m_target) m_target->SetColor(m_EndColor);
    m_PlayState = State::Stop;
    return;
  }
  if (m_target) m_target->SetColor(engine::Color::Lerp(m_StartColor, m_EndColor, p));
}
