#pragma once
#include <SDL_mixer.h>

namespace engine {

// SDL_mixer, opened on first use instead of linked into the program: the mixer and the codec
// and synthesiser libraries it pulls in cost the dynamic linker about a third of a start's
// instructions, and only a run with a sound device, or one decoding an Ogg clip, calls it.
// Only the calls the audio code makes are looked up.
class MixerLibrary {
 public:
  // The opened library, or null (with one log line) when it or one of its calls is missing.
  // Safe to call from several threads at once.
  static const MixerLibrary* Get();

  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_Pause) Pause = nullptr;
  decltype(&::Mix_Resume) Resume = nullptr;

 private:
  MixerLibrary() = default;
  static const MixerLibrary* Open();
};

}  // namespace engine
