/*
 * Saves a sound as a fixed header, the key and the raw samples, and accepts it back only if all of
 * that checks out. Store and Read must agree on this layout and on the size limits, or a stored
 * file would be refused later. Load opens and closes the file around Read, which checks the magic,
 * then the key, then the samples.
 */
#include "engine/audio/SoundCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/FileReplace.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'Q', 'S', 'N', 'D'};
constexpr uint32_t kMaxKey = 1024;
// Ten seconds of stereo: longer than any effect; a larger length field is damage.
constexpr uint32_t kMaxSamples = 10 * 44100 * 2;

// Written as raw bytes, so the field order is the file format; reserved brings checksum to offset
// 16 with no padding.
struct Header {
  char magic[4];
  uint32_t keySize;
  uint32_t samples;
  uint32_t reserved;
  uint64_t checksum;
};

uint64_t Checksum(const std::vector<int16_t>& pcm) {
  uint64_t h = 1469598103934665603ull;
  // The cast stops sign extension: -1 enters the hash as 0xFFFF.
  for (int16_t sample : pcm) h = (h ^ static_cast<uint16_t>(sample)) * 1099511628211ull;
  return h;
}

std::optional<std::vector<int16_t>> Read(std::FILE* file, std::string_view key, std::string& why) {
  Header h{};
  if (std::fread(&h, sizeof(h), 1, file) != 1 || std::memcmp(h.magic, kMagic, 4) != 0) {
    why = "not a kept sound";
    return std::nullopt;
  }
  // The length is capped before allocating: a damaged keySize of 5000 allocates 1024 characters
  // and is then refused.
  std::string storedKey(std::min(h.keySize, kMaxKey), '\0');
  if (h.keySize > kMaxKey || std::fread(storedKey.data(), 1, storedKey.size(), file) != storedKey.size()) {
    why = "damaged key";
    return std::nullopt;
  }
  if (storedKey != key) {
    why = "made for " + storedKey;
    return std::nullopt;
  }
  std::vector<int16_t> pcm(h.samples <= kMaxSamples ? h.samples : 0);
  // A byte left over after the samples also counts as damage, hence the extra read that must hit
  // the end.
  if (h.samples > kMaxSamples || std::fread(pcm.data(), sizeof(int16_t), pcm.size(), file) != pcm.size() ||
      std::fgetc(file) != EOF || Checksum(pcm) != h.checksum) {
    why = "damaged samples";
    return std::nullopt;
  }
  return pcm;
}

}  // namespace

SoundCache::SoundCache(std::string directory) : directory_(std::move(directory)) {}

std::string SoundCache::PathFor(std::string_view name) const { return directory_ + "/" + std::string(name) + ".qsnd"; }

std::optional<std::vector<int16_t>> SoundCache::Load(std::string_view name, std::string_view key,
                                                     std::string& why) const {
  why.clear();
  if (directory_.empty()) return std::nullopt;
  std::FILE* file = std::fopen(PathFor(name).c_str(), "rb");
  if (!file) return std::nullopt;
  auto pcm = Read(file, key, why);
  std::fclose(file);
  return pcm;
}

bool SoundCache::Store(std::string_view name, std::string_view key, const std::vector<int16_t>& pcm) const {
  if (directory_.empty() || key.size() > kMaxKey || pcm.size() > kMaxSamples) return false;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  // Zeroed so that reserved has a fixed value in the file.
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.keySize = static_cast<uint32_t>(key.size());
  h.samples = static_cast<uint32_t>(pcm.size());
  h.checksum = Checksum(pcm);
  return ReplaceFile(PathFor(name),
                     {{&h, sizeof(h)}, {key.data(), key.size()}, {pcm.data(), pcm.size() * sizeof(int16_t)}});
}

}  // namespace engine
