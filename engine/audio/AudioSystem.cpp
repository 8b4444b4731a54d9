/*
 * Runs the sources' playback and tells the backend about it by voice number. Play only marks a
 * source and lists it in active_; EndFrame sends the start and then moves the source on. While a
 * start is pending, changes stay in the source and SendStart reads them from there; afterwards
 * they go to the backend at once. A source belongs in active_ just while it is playing: Play adds
 * it and Forget removes it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame times are sums of floats; a clip ends when it is within this of its length.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend, std::filesystem::path soundFolder)
    : engine_(&engine), backend_(std::move(backend)), clips_(std::move(soundFolder)) {
  // Of passes no backend and relies on this, as the other methods use backend_ without a null
  // check.
  if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : active_) s->system_ = nullptr;
}

AudioSystem& AudioSystem::Of(Engine& engine) {
  if (auto* system = engine.GetSystem<AudioSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<AudioSystem>(engine, nullptr));
}

std::unique_ptr<AudioBackend> AudioSystem::OpenDeviceOrRecording() {
  if (auto device = SdlMixerBackend::Open()) return device;
  return std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioSystem::recording() const { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

double AudioSystem::Now() const { return engine_->time().realtime; }

void AudioSystem::EndFrame() {
  clips_.CompletePending();
  const double seconds = engine_->time().unscaledDeltaTime;
  // A copy, because a source that ends in Advance is erased from active_ during the loop.
  const std::vector<AudioSource*> sources = active_;
  for (AudioSource* s : sources) {
    if (s->startPending_) SendStart(*s);
    // A source started just above also moves on by this frame's time. With frames of 0.016 s, a
    // clip of 0.03 s ends in its second frame, at 0.032.
    if (s->playing_ && !s->paused_) Advance(*s, seconds);
  }
}

void AudioSystem::SendStart(AudioSource& s) {
  s.startPending_ = false;
  VoiceStart start;
  start.clip = s.clip_.get();
  start.clipName = s.clip_ ? s.clip_->name() : std::string();
  start.sourceName = s.gameObject().name();
  start.volume = s.volume_;
  start.pitch = s.pitch_;
  start.loop = s.loop_;
  start.position = static_cast<float>(s.time_);
  start.now = Now();
  if (!s.clip_) Log::Write("Audio", "AudioSource " + start.sourceName + " has no clip: playing silence");
  backend_->Play(s.voice_, start);
  // Pause sends nothing while the start is pending, so a source paused in the frame of its Play is
  // paused here, once the backend knows the voice.
  if (s.paused_) backend_->Pause(s.voice_, start.now);
}

void AudioSystem::Advance(AudioSource& s, double seconds) {
  const double length = s.clip_ ? s.clip_->length() : 0.0;
  // A negative pitch counts as 0: the position holds and never runs backwards.
  s.time_ += seconds * std::max(0.0f, s.pitch_);
  if (s.time_ + kTimeTolerance < length) return;
  if (s.loop_ && length > 0.0) {
    // The overrun is kept so that the loop stays in step: at 2.01 s in a clip of 2 s, the position
    // becomes 0.01.
    s.time_ = std::fmod(s.time_, length);
    return;
  }
  // With no length there is nothing to wrap around, and fmod by zero would give NaN. The source
  // stays playing at 0 until it is stopped.
  if (s.loop_) {
    s.time_ = 0.0;
    return;
  }
  s.time_ = 0.0;
  s.playing_ = false;
  backend_->End(s.voice_, Now());
  Forget(s);
}

void AudioSystem::Play(AudioSource& s) {
  // A start still pending was never sent, so there is no voice to stop; two Plays in one frame
  // reach the backend as one.
  if (s.playing_ && !s.startPending_) backend_->Stop(s.voice_, Now());
  if (!s.playing_) active_.push_back(&s);
  // Each play gets a new number, so the backend can tell it from the source's earlier plays.
  s.voice_ = nextVoice_++;
  s.time_ = 0.0;
  s.playing_ = true;
  s.paused_ = false;
  s.startPending_ = true;
}

// A play asked for in this frame still goes on record before its stop.
void AudioSystem::Stop(AudioSource& s) {
  // OnDisable, OnDestroy and the destructor may all call this for one source; after the first call
  // the others return here, and one stop is recorded.
  if (!s.playing_) return;
  if (s.startPending_) SendStart(s);
  backend_->Stop(s.voice_, Now());
  s.playing_ = false;
  s.paused_ = false;
  s.time_ = 0.0;
  Forget(s);
}

void AudioSystem::Pause(AudioSource& s) {
  if (!s.playing_ || s.paused_) return;
  s.paused_ = true;
  if (!s.startPending_) backend_->Pause(s.voice_, Now());
}

void AudioSystem::UnPause(AudioSource& s) {
  if (!s.playing_ || !s.paused_) return;
  s.paused_ = false;
  if (!s.startPending_) backend_->Resume(s.voice_, Now());
}

void AudioSystem::Seek(AudioSource& s) {
  if (s.playing_ && !s.startPending_) backend_->Seek(s.voice_, static_cast<float>(s.time_), Now());
}

void AudioSystem::Changed(AudioSource& s, Setting setting) {
  if (!s.playing_ || s.startPending_) return;
  switch (setting) {
    case Setting::Volume: backend_->SetVolume(s.voice_, s.volume_, Now()); break;
    case Setting::Pitch: backend_->SetPitch(s.voice_, s.pitch_, Now()); break;
    case Setting::Loop: backend_->SetLoop(s.voice_, s.loop_, Now()); break;
  }
}

void AudioSystem::Forget(AudioSource& s) { active_.erase(std::remove(active_.begin(), active_.end(), &s), active_.end()); }

}  // namespace engine
