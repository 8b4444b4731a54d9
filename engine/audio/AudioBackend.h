#pragma once
#include <string>

namespace engine {

class AudioClip;

// What a source asks of the output when it starts a sound.
struct VoiceStart {
  const AudioClip* clip = nullptr;  // null: silence
  std::string clipName;    // empty when there is no clip
  std::string sourceName;  // the playing object's name
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  float position = 0.0f;  // seconds into the clip
  double now = 0.0;       // engine real time
};

// The sound output behind the audio sources. Voices are numbered by the audio system; a
// backend may drop what it cannot play (no free channel, no clip) and stay silent.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(int voice, const VoiceStart& start) = 0;
  virtual void Stop(int voice, double now) = 0;
  // The clip ran to its end on its own (the engine's time says so).
  virtual void End(int voice, double now) = 0;
  virtual void Pause(int voice, double now) = 0;
  virtual void Resume(int voice, double now) = 0;
  virtual void Seek(int voice, float position, double now) = 0;
  virtual void SetVolume(int voice, float volume, double now) = 0;
  virtual void SetPitch(int voice, float pitch, double now) = 0;
  virtual void SetLoop(int voice, bool loop, double now) = 0;
};

}  // namespace engine
