/*
 * Decodes a sound file into the clip's 16-bit samples by one of two routes, both of which end in
 * Convert. A ".wav" path is read by SDL's own loader, and any other extension goes to the mixer,
 * which must have a device open. A failure comes back as nullopt with its reason in `error`. Each
 * route frees the library's buffer once Convert has copied from it.
 */
#include "engine/audio/AudioDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

std::optional<std::vector<int16_t>> Convert(const uint8_t* data, uint32_t bytes, SDL_AudioFormat format,
                                            int channels, int frequency, std::string& error) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS, AudioClip::kChannels,
                        AudioClip::kFrequency) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // SDL converts in place, so the buffer needs room for the largest stage, which is len_mult times
  // the input. For example, 1,000 bytes of 16-bit mono at 22,050 Hz grow to about 4,000 as stereo
  // at 44,100 Hz.
  std::vector<uint8_t> buffer(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // len_cvt is set by the conversion itself. When none was needed, the copied input already is the
  // result and its own length counts.
  const int outBytes = cvt.needed ? cvt.len_cvt : static_cast<int>(bytes);
  std::vector<int16_t> pcm(static_cast<std::size_t>(outBytes) / sizeof(int16_t));
  std::memcpy(pcm.data(), buffer.data(), pcm.size() * sizeof(int16_t));
  return pcm;
}

std::optional<std::vector<int16_t>> DecodeWav(const std::filesystem::path& path, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.string().c_str(), &spec, &data, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  auto pcm = Convert(data, bytes, spec.format, spec.channels, spec.freq, error);
  SDL_FreeWAV(data);
  return pcm;
}

std::optional<std::vector<int16_t>> DecodeWithMixer(const std::filesystem::path& path, std::string& error) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  const MixerLibrary* mixer = MixerLibrary::Get();
  if (!mixer || !mixer->QuerySpec(&frequency, &format, &channels)) {
    error = "no audio device is open to decode it";
    return std::nullopt;
  }
  // The final 1 makes the mixer close the file stream, so it is not closed here.
  Mix_Chunk* chunk = mixer->LoadWAV_RW(SDL_RWFromFile(path.string().c_str(), "rb"), 1);
  if (!chunk) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // The chunk is already in the device's format, whatever the file held, so the queried spec
  // describes it.
  auto pcm = Convert(chunk->abuf, chunk->alen, format, channels, frequency, error);
  mixer->FreeChunk(chunk);
  return pcm;
}

}  // namespace

// SDL reads the processor's features and chooses its sample converters on the first
// conversion of a process, without a lock: conversions started together on several threads
// can see the choice half made and fail. One small conversion, made once before any other,
// makes the choice on one thread.
void AudioDecoder::PrepareOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // One channel at half the clip's rate forces a real conversion; samples already in the clip's
    // format would leave SDL nothing to convert.
    const int16_t silence[64] = {};
    std::string ignored;
    Convert(reinterpret_cast<const uint8_t*>(silence), sizeof silence, AUDIO_S16SYS, 1, AudioClip::kFrequency / 2,
            ignored);
  });
}

std::optional<std::vector<int16_t>> AudioDecoder::DecodeFile(const std::filesystem::path& path, std::string& error) {
  PrepareOnce();
  if (path.extension() == ".wav") return DecodeWav(path, error);
  return DecodeWithMixer(path, error);
}

}  // namespace engine
