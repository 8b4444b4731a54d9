#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerLibrary;

// Real output through SDL_mixer, one mixer channel per sounding voice. Open() gives nothing
// when no device opens (headless machines), and the caller falls back to recording.
// Limits of the mixer: pitch is kept for the engine's timing but the device plays at normal
// speed; a clip started part-way in loops from that same point.
class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kChannelCount = 32;

  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;

  void Play(int voice, const VoiceStart& start) override;
  void Stop(int voice, double now) override;
  void End(int voice, double now) override;
  void Pause(int voice, double now) override;
  void Resume(int voice, double now) override;
  void Seek(int voice, float position, double now) override;
  void SetVolume(int voice, float volume, double now) override;
  void SetPitch(int voice, float pitch, double now) override;
  void SetLoop(int voice, bool loop, double now) override;

 private:
  struct Sounding {
    int channel = -1;
    const void* pcm = nullptr;
    std::size_t bytes = 0;
    float volume = 1.0f;
    bool loop = false;
    Mix_Chunk* chunk = nullptr;  // a view into the clip's samples, never a copy
  };

  SdlMixerBackend(const MixerLibrary& mixer, int frequency);
  void Start(int voice, Sounding& s, float position);
  void Halt(int voice);
  int OwnedChannel(int voice) const;
  void HaltChannel(int voice);
  static int MixerVolume(float volume);

  const MixerLibrary& mixer_;
  int frequency_;
  std::map<int, Sounding> voices_;
  std::vector<int> channelVoice_;
};

}  // namespace engine
