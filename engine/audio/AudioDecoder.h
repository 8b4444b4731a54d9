#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Turns a sound file into the clip format (44,100 Hz, stereo, 16-bit). WAV is read by SDL
// itself and works headless; Ogg Vorbis is read by SDL_mixer and so only once a device has
// been opened (the mixer decodes to its device format, which is then converted back).
// Safe to call from several threads at once.
class AudioDecoder {
 public:
  static std::optional<std::vector<int16_t>> DecodeFile(const std::filesystem::path& path, std::string& error);
  // Makes SDL's first, unguarded audio set-up; DecodeFile does it too. Called on the main
  // thread before background decodes start, so it never runs beside other first uses of SDL.
  static void PrepareOnce();
};

}  // namespace engine
