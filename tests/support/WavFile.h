/*
 * Makes small, valid sound files for tests by writing the 44-byte header and then the samples,
 * creating the parent folder when needed.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testsupport {

// Writes a mono 16-bit PCM WAV file holding `seconds` of a square wave of `amplitude`.
inline void WriteWav(const std::filesystem::path& path, int sampleRate, double seconds, int16_t amplitude = 8000) {
  // Writes the low bytes of the value, lowest first, whatever the byte order of the machine.
  auto put = [](std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::filesystem::create_directories(path.parent_path());
  const auto frames = static_cast<uint32_t>(sampleRate * seconds);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 36 of header remain, plus two bytes per sample.
  put(out, 36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, static_cast<uint32_t>(sampleRate), 4);
  put(out, static_cast<uint32_t>(sampleRate) * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    // The sign flips every 50 samples, starting negative, so 44100 Hz gives a 441 Hz tone.
    put(out, static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude), 2);
  }
}

}  // namespace testsupport
