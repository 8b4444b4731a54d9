#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";
// The name every SDL_mixer 2 release is installed under.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) Log::Write(kTag, std::string("SDL_mixer has no ") + name + "; sound is off");
  return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  static const MixerLibrary* const library = Open();
  return library;
}

// Opened once and never closed: the mixer's threads may run until the process ends.
const MixerLibrary* MixerLibrary::Open() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Log::Write(kTag, std::string("SDL_mixer cannot be opened; sound is off: ") + (why ? why : ""));
    return nullptr;
  }
  static MixerLibrary mixer;
  const bool complete = Bind(handle, "Mix_OpenAudio", mixer.OpenAudio) &&
                        Bind(handle, "Mix_QuerySpec", mixer.QuerySpec) &&
                        Bind(handle, "Mix_CloseAudio", mixer.CloseAudio) &&
                        Bind(handle, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                        Bind(handle, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                        Bind(handle, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) &&
                        Bind(handle, "Mix_FreeChunk", mixer.FreeChunk) &&
                        Bind(handle, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                        Bind(handle, "Mix_HaltChannel", mixer.HaltChannel) && Bind(handle, "Mix_Volume", mixer.Volume) &&
                        Bind(handle, "Mix_Pause", mixer.Pause) && Bind(handle, "Mix_Resume", mixer.Resume);
  return complete ? &mixer : nullptr;
}

}  // namespace engine
