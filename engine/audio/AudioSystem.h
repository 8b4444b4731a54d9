#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;
class Engine;
class RecordingAudioBackend;

// Clip loading and the sources' playback on one output. At the end of every frame it
// collects background loads, sends the frame's new plays out, and moves every playing
// source on by the frame's real time, ending those that have run out.
class AudioSystem : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend,
              std::filesystem::path soundFolder = AudioClipLibrary::DefaultFolder());
  ~AudioSystem() override;
  // The engine's audio system, added on first use with a recording (silent) output.
  static AudioSystem& Of(Engine& engine);
  // The device when one opens, else the recording output.
  static std::unique_ptr<AudioBackend> OpenDeviceOrRecording();

  AudioClipLibrary& clips() { return clips_; }
  AudioBackend& backend() { return *backend_; }
  // The recording output, or null when sound goes to a device.
  RecordingAudioBackend* recording() const;

  void EndFrame() override;

 private:
  friend class AudioSource;
  double Now() const;
  void Play(AudioSource& source);
  void Stop(AudioSource& source);
  void Pause(AudioSource& source);
  void UnPause(AudioSource& source);
  void Seek(AudioSource& source);
  enum class Setting { Volume, Pitch, Loop };
  void Changed(AudioSource& source, Setting setting);
  void Forget(AudioSource& source);
  void SendStart(AudioSource& source);
  void Advance(AudioSource& source, double seconds);

  Engine* engine_;
  std::unique_ptr<AudioBackend> backend_;
  AudioClipLibrary clips_;
  std::vector<AudioSource*> active_;
  int nextVoice_ = 1;
};

}  // namespace engine
