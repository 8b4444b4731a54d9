/*
 * Keeps the current settings of each live voice and adds an event with a full copy of them for
 * every call. A changed setting is stored before it is recorded, so its event shows the new value.
 * Stop and End record first and erase afterwards, because Record takes the names from the voice.
 * Clear empties the events but leaves the voices.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <iterator>

namespace engine {

void RecordingAudioBackend::Record(Kind kind, int voice, double now, float position) {
  // An unknown voice number is added here with empty names and default settings.
  const Voice& v = voices_[voice];
  events_.push_back({kind, voice, v.clipName, v.sourceName, v.volume, v.pitch, v.loop, position, now});
}

void RecordingAudioBackend::Play(int voice, const VoiceStart& start) {
  voices_[voice] = {start.clipName, start.sourceName, start.volume, start.pitch, start.loop};
  Record(Kind::Play, voice, start.now, start.position);
}

void RecordingAudioBackend::Stop(int voice, double now) {
  Record(Kind::Stop, voice, now);
  voices_.erase(voice);
}

void RecordingAudioBackend::End(int voice, double now) {
  Record(Kind::End, voice, now);
  voices_.erase(voice);
}

void RecordingAudioBackend::Pause(int voice, double now) { Record(Kind::Pause, voice, now); }
void RecordingAudioBackend::Resume(int voice, double now) { Record(Kind::Resume, voice, now); }
void RecordingAudioBackend::Seek(int voice, float position, double now) { Record(Kind::Seek, voice, now, position); }

void RecordingAudioBackend::SetVolume(int voice, float volume, double now) {
  voices_[voice].volume = volume;
  Record(Kind::Volume, voice, now);
}

void RecordingAudioBackend::SetPitch(int voice, float pitch, double now) {
  voices_[voice].pitch = pitch;
  Record(Kind::Pitch, voice, now);
}

void RecordingAudioBackend::SetLoop(int voice, bool loop, double now) {
  voices_[voice].loop = loop;
  Record(Kind::Loop, voice, now);
}

namespace {
// The source's name counts only when the event has no clip name. A clip "click" played on "Door"
// is found under "click" but not under "Door"; a play without a clip on "Door" is found under
// "Door".
bool Named(const RecordingAudioBackend::Event& e, std::string_view name) {
  return e.clipName == name || (e.clipName.empty() && e.sourceName == name);
}
}  // namespace

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::EventsOf(std::string_view name) const {
  std::vector<Event> found;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
               [&](const Event& e) { return Named(e, name); });
  return found;
}

int RecordingAudioBackend::CountOf(Kind kind, std::string_view name) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
    return e.kind == kind && Named(e, name);
  }));
}

std::vector<std::string> RecordingAudioBackend::Sounding() const {
  std::vector<std::string> names;
  // One entry per voice, in order of voice number: a clip sounding twice is listed twice, and a
  // voice without a clip adds an empty name.
  for (const auto& [voice, v] : voices_) names.push_back(v.clipName);
  return names;
}

}  // namespace engine
