/*
 * Holds one source's settings and position and leaves the playback to the audio system. The system
 * is looked up on first need, so on a source that has never played the setters only store their
 * value.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_) {}

AudioSource::~AudioSource() {
  // The system lists playing sources by raw pointer, so this one has to leave the list before it
  // is gone.
  if (system_) system_->Stop(*this);
}

AudioSystem& AudioSource::System() {
  if (!system_) system_ = &AudioSystem::Of(gameObject().engine());
  return *system_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Stopped before the swap, because Stop sends out a start that is still pending and that start
  // must carry the old clip.
  if (playing_) System().Stop(*this);
  clip_ = std::move(clip);
  time_ = 0.0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (system_) system_->Changed(*this, AudioSystem::Setting::Volume);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (system_) system_->Changed(*this, AudioSystem::Setting::Pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (system_) system_->Changed(*this, AudioSystem::Setting::Loop);
}

void AudioSource::SetTime(float seconds) {
  const double length = clip_ ? clip_->length() : 0.0;
  // Without a clip the length is 0, so the position stays at 0.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (system_) system_->Seek(*this);
}

void AudioSource::Play() { System().Play(*this); }

void AudioSource::Stop() {
  if (system_) system_->Stop(*this);
}

void AudioSource::Pause() {
  if (system_) system_->Pause(*this);
}

void AudioSource::UnPause() {
  if (system_) system_->UnPause(*this);
}

}  // namespace engine
