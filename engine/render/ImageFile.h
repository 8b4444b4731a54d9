#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Writes pictures as PNG or JPEG files. The picture is encoded in memory first, then written
// with every write, the flush and the close checked, so a full disk or an unwritable device
// is a failure, never a cut or empty file reported as saved. A regular file left cut by a
// failed write is removed.
class ImageFile {
 public:
  enum class Format { Png, Jpeg };

  static bool Save(const Image& image, const std::string& path, Format format, int jpegQuality = 90);
  // The encoded bytes, or nothing (with a log line) when the encoder fails.
  static std::optional<std::vector<uint8_t>> Encode(const Image& image, Format format, int jpegQuality = 90);
  static bool Write(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace engine
