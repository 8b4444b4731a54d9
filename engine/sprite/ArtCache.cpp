#include "engine/sprite/ArtCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/FileReplace.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The second layout (the checksum's sums): a file of the first reads as stale and is replaced.
constexpr char kMagic[4] = {'Q', 'A', 'R', '2'};
// Bigger than any picture the art library paints; a larger size field is damage.
constexpr int kMaxSide = 4096;
constexpr uint32_t kMaxKey = 4096;

struct Header {
  char magic[4];
  uint32_t version;
  uint32_t keySize;
  int32_t width;
  int32_t height;
  float borders[4];
  uint64_t checksum;
};

uint64_t Fnv(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// A 64-bit finaliser (splitmix64's): every input bit reaches every output bit.
uint64_t Mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

ArtCache::ArtCache(std::string directory) : directory_(std::move(directory)) {}

uint64_t ArtCache::Checksum(const uint8_t* data, std::size_t size) {
  // Fletcher-style sums over 64-bit words in four lanes, which the compiler keeps in vector
  // registers: a picture is read at a few bytes an instruction. Every changed bit moves the first
  // sum, and the running sum of sums moves with where a change is, so swapped words show too.
  using Lanes = uint64_t __attribute__((vector_size(16)));
  Lanes low = {}, high = {}, lowSums = {}, highSums = {};
  auto add = [&](const uint8_t* block) {
    Lanes first, second;
    std::memcpy(&first, block, sizeof(Lanes));
    std::memcpy(&second, block + sizeof(Lanes), sizeof(Lanes));
    low += first;
    high += second;
    lowSums += low;
    highSums += high;
  };
  constexpr std::size_t kBlock = 2 * sizeof(Lanes);
  std::size_t i = 0;
  for (; i + kBlock <= size; i += kBlock) add(data + i);
  uint8_t tail[kBlock] = {};
  if (i < size) std::memcpy(tail, data + i, size - i);
  add(tail);
  uint64_t lanes[8];
  std::memcpy(lanes, &low, sizeof(Lanes));
  std::memcpy(lanes + 2, &high, sizeof(Lanes));
  std::memcpy(lanes + 4, &lowSums, sizeof(Lanes));
  std::memcpy(lanes + 6, &highSums, sizeof(Lanes));
  uint64_t h = Mix(size);
  for (uint64_t lane : lanes) h = Mix(h ^ lane);
  return h;
}

std::string ArtCache::PathFor(std::string_view key) const {
  char name[24];
  std::snprintf(name, sizeof(name), "%016llx.art", static_cast<unsigned long long>(Fnv(key)));
  return directory_ + "/" + name;
}

std::optional<ArtCache::Entry> ArtCache::Load(std::string_view key) const {
  if (directory_.empty()) return std::nullopt;
  std::string path = PathFor(key);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  Header h{};
  std::string storedKey;
  Entry entry;
  bool ok = std::fread(&h, sizeof(h), 1, file) == 1 && std::memcmp(h.magic, kMagic, 4) == 0 &&
            h.version == kPainterVersion && h.keySize == key.size() && h.keySize <= kMaxKey && h.width > 0 &&
            h.height > 0 && h.width <= kMaxSide && h.height <= kMaxSide;
  if (ok) {
    storedKey.resize(h.keySize);
    ok = std::fread(storedKey.data(), 1, storedKey.size(), file) == storedKey.size() && storedKey == key;
  }
  if (ok) {
    entry.image.width = h.width;
    entry.image.height = h.height;
    entry.image.rgba.resize(static_cast<std::size_t>(h.width) * h.height * 4);
    ok = std::fread(entry.image.rgba.data(), 1, entry.image.rgba.size(), file) == entry.image.rgba.size() &&
         std::fgetc(file) == EOF && Checksum(entry.image.rgba.data(), entry.image.rgba.size()) == h.checksum;
  }
  std::fclose(file);
  if (!ok) {
    // Another key with the same file name is a miss, not damage; the file is simply replaced.
    if (storedKey.empty() || storedKey == key) Log::Write("ArtLibrary", "repainting a stale or damaged picture " + path);
    return std::nullopt;
  }
  entry.borders = {h.borders[0], h.borders[1], h.borders[2], h.borders[3]};
  return entry;
}

bool ArtCache::Store(std::string_view key, const Entry& entry) const {
  if (directory_.empty() || key.size() > kMaxKey || entry.image.empty() || entry.image.width > kMaxSide ||
      entry.image.height > kMaxSide) {
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kPainterVersion;
  h.keySize = static_cast<uint32_t>(key.size());
  h.width = entry.image.width;
  h.height = entry.image.height;
  h.borders[0] = entry.borders.left;
  h.borders[1] = entry.borders.right;
  h.borders[2] = entry.borders.top;
  h.borders[3] = entry.borders.bottom;
  h.checksum = Checksum(entry.image.rgba.data(), entry.image.rgba.size());
  return ReplaceFile(PathFor(key),
                     {{&h, sizeof(h)}, {key.data(), key.size()}, {entry.image.rgba.data(), entry.image.rgba.size()}});
}

}  // namespace engine
