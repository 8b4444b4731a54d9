#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/sprite/SpriteCollection.h"

namespace engine {

// Generated pictures kept between runs, one file each in a folder, so that a start or a match
// reads what an earlier run painted instead of painting it again. A file holds the key it was
// made for (everything the picture depends on, the painter's version first), its size, its slice
// borders and a checksum of its pixels: a stale, truncated or damaged file reads as absent, and
// the picture is painted and stored afresh.
class ArtCache {
 public:
  // Bump whenever generated art changes looks: every stored picture then misses and is repainted.
  static constexpr uint32_t kPainterVersion = 2;

  struct Entry {
    Image image;
    SliceBorders borders;
  };

  // An empty folder keeps nothing.
  explicit ArtCache(std::string directory = "");

  const std::string& directory() const { return directory_; }
  std::optional<Entry> Load(std::string_view key) const;
  // Written to a temporary file and renamed, so a reader never sees half a picture.
  bool Store(std::string_view key, const Entry& entry) const;
  std::string PathFor(std::string_view key) const;

  static uint64_t Checksum(const uint8_t* data, std::size_t size);

 private:
  std::string directory_;
};

}  // namespace engine
