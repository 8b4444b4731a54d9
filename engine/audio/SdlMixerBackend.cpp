/*
 * Plays voices on SDL_mixer channels, borrowing the clip's samples, so a clip must stay alive
 * while its voice has an entry here. voices_ holds what each voice plays and channelVoice_ which
 * voice last took each channel; a voice touches a channel only while both agree. Play and Seek end
 * in Start, which wraps the rest of the clip in a chunk and finds a channel, while Stop, End and a
 * repeated Play go through Halt.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kTag = "Audio";
constexpr std::size_t kFrameBytes = sizeof(int16_t) * AudioClip::kChannels;
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  const MixerLibrary* mixer = MixerLibrary::Get();
  if (!mixer) return nullptr;
  // SDL counts references to the subsystem, so each failure after this point has to give it back
  // before returning.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(kTag, std::string("No audio device: ") + SDL_GetError());
    return nullptr;
  }
  if (mixer->OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
    Log::Write(kTag, std::string("No audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  mixer->QuerySpec(&frequency, &format, &channels);
  // Clips are kept in one format and played without conversion.
  if (frequency != AudioClip::kFrequency || channels != AudioClip::kChannels || format != AUDIO_S16SYS) {
    Log::Write(kTag, "Audio device format differs from the clip format; sound is off");
    mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mixer->AllocateChannels(kChannelCount);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(*mixer, frequency));
}

SdlMixerBackend::SdlMixerBackend(const MixerLibrary& mixer, int frequency)
    : mixer_(mixer), frequency_(frequency), channelVoice_(kChannelCount, -1) {}

SdlMixerBackend::~SdlMixerBackend() {
  // Channel -1 halts them all, so no chunk is being mixed when it is freed; the device closes
  // after that.
  mixer_.HaltChannel(-1);
  for (auto& [voice, s] : voices_) {
    if (s.chunk) mixer_.FreeChunk(s.chunk);
  }
  mixer_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The caller halts the voice's old channel first, because the old chunk is freed here and the new
// one may land on another channel.
void SdlMixerBackend::Start(int voice, Sounding& s, float position) {
  if (s.chunk) mixer_.FreeChunk(s.chunk);
  s.chunk = nullptr;
  // The cast to whole frames comes before the byte multiply, so playback cannot begin between a
  // left and a right sample. At 44100 Hz in stereo, 0.5 s skips 22050 frames of 4 bytes, 88200
  // bytes; a position past the end is cut to the clip's size and plays nothing.
  const std::size_t skip = std::min(s.bytes, static_cast<std::size_t>(std::max(0.0f, position) * frequency_) * kFrameBytes);
  if (s.bytes - skip == 0) return;
  s.chunk = mixer_.QuickLoad_RAW(const_cast<Uint8*>(static_cast<const Uint8*>(s.pcm) + skip),
                              static_cast<Uint32>(s.bytes - skip));
  s.channel = s.chunk ? mixer_.PlayChannelTimed(-1, s.chunk, s.loop ? -1 : 0, -1) : -1;
  if (s.channel < 0) {
    Log::Write(kTag, "No free mixer channel; a sound is dropped");
    return;
  }
  channelVoice_[s.channel] = voice;
  // A channel keeps the volume of its previous user, so the new voice has to set its own.
  mixer_.Volume(s.channel, MixerVolume(s.volume));
}

// A chunk the mixer finished on its own frees its channel, which a later voice may take.
int SdlMixerBackend::OwnedChannel(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int channel = it->second.channel;
  // If voice 7 finished on channel 3 and voice 9 then took it, channelVoice_[3] is 9 and voice 7
  // gets -1, so stopping 7 cannot cut off 9.
  return channel >= 0 && channelVoice_[channel] == voice ? channel : -1;
}

void SdlMixerBackend::HaltChannel(int voice) {
  if (const int channel = OwnedChannel(voice); channel >= 0) {
    mixer_.HaltChannel(channel);
    channelVoice_[channel] = -1;
  }
}

void SdlMixerBackend::Halt(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  HaltChannel(voice);
  if (it->second.chunk) mixer_.FreeChunk(it->second.chunk);
  voices_.erase(it);
}

void SdlMixerBackend::Play(int voice, const VoiceStart& start) {
  Halt(voice);
  if (!start.clip) return;
  Sounding& s = voices_[voice];
  s.pcm = start.clip->pcm().data();
  s.bytes = start.clip->pcm().size() * sizeof(int16_t);
  s.volume = start.volume;
  s.loop = start.loop;
  Start(voice, s, start.position);
}

void SdlMixerBackend::Stop(int voice, double) { Halt(voice); }
void SdlMixerBackend::End(int voice, double) { Halt(voice); }

void SdlMixerBackend::Pause(int voice, double) {
  if (const int channel = OwnedChannel(voice); channel >= 0) mixer_.Pause(channel);
}

void SdlMixerBackend::Resume(int voice, double) {
  if (const int channel = OwnedChannel(voice); channel >= 0) mixer_.Resume(channel);
}

void SdlMixerBackend::Seek(int voice, float position, double) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  HaltChannel(voice);
  Start(voice, it->second, position);
}

void SdlMixerBackend::SetVolume(int voice, float volume, double) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Kept even when nothing sounds, since Seek starts a new chunk with it.
  it->second.volume = volume;
  if (const int channel = OwnedChannel(voice); channel >= 0) mixer_.Volume(channel, MixerVolume(volume));
}

void SdlMixerBackend::SetPitch(int, float, double) {}

void SdlMixerBackend::SetLoop(int voice, bool loop, double) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

}  // namespace engine
