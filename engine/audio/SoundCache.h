#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Synthesised sounds kept between runs, one file each in a folder, so that a start reads what
// the build or an earlier run made instead of synthesising it again. A file holds the key it
// was made for (everything the samples depend on, the synthesiser's version first), its length
// and a checksum of its samples: a stale, truncated or damaged file reads as absent, with the
// reason, and the sound is made afresh.
class SoundCache {
 public:
  // An empty folder keeps nothing.
  explicit SoundCache(std::string directory = "");

  const std::string& directory() const { return directory_; }
  // Interleaved samples of the file `name` when it was made for `key`. A file that is there but
  // unusable sets `why`; a missing one leaves it empty.
  std::optional<std::vector<int16_t>> Load(std::string_view name, std::string_view key, std::string& why) const;
  // Written to a temporary file and renamed, so a reader never sees half a sound.
  bool Store(std::string_view name, std::string_view key, const std::vector<int16_t>& pcm) const;
  std::string PathFor(std::string_view name) const;

 private:
  std::string directory_;
};

}  // namespace engine
