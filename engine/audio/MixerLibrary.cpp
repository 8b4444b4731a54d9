/*
 * Loads SDL_mixer at run time and fills a table of pointers to its functions. Get runs Open on its
 * first call and keeps the answer for the whole process, so a failed opening is not tried again.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";
// The name every SDL_mixer 2 release is installed under.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  // The language lets one thread run this initialiser while the others wait for it, which also
  // protects the statics inside Open.
  static const MixerLibrary* const library = Open();
  return library;
}

// Opened once and never closed: the mixer's threads may run until the process ends.
const MixerLibrary* MixerLibrary::Open() {
  static const SharedLibrary library(kLibraryName, kTag, "SDL_mixer", "sound is off");
  if (!library.opened()) return nullptr;
  static MixerLibrary mixer;
  // The chain stops at the first function that cannot be bound. Callers then get null rather than
  // a partly filled table, so they need to check only the table pointer.
  const bool complete = library.Bind("Mix_OpenAudio", mixer.OpenAudio) &&
                        library.Bind("Mix_QuerySpec", mixer.QuerySpec) &&
                        library.Bind("Mix_CloseAudio", mixer.CloseAudio) &&
                        library.Bind("Mix_AllocateChannels", mixer.AllocateChannels) &&
                        library.Bind("Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                        library.Bind("Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) &&
                        library.Bind("Mix_FreeChunk", mixer.FreeChunk) &&
                        library.Bind("Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                        library.Bind("Mix_HaltChannel", mixer.HaltChannel) && library.Bind("Mix_Volume", mixer.Volume) &&
                        library.Bind("Mix_Pause", mixer.Pause) && library.Bind("Mix_Resume", mixer.Resume);
  return complete ? &mixer : nullptr;
}

}  // namespace engine
