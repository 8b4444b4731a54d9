#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Image;

// The folder the device keeps the player's pictures in, and the system index of pictures
// (the gallery) that must be told about a new file before it shows there.
class PicturesFolder {
 public:
  virtual ~PicturesFolder() = default;

  // Empty when the device has no such folder.
  virtual std::string directory() const = 0;
  virtual bool Exists() const = 0;
  // Creates the folder when it is missing; false when it cannot be made.
  virtual bool EnsureExists() = 0;
  // Writes `image` as `fileName` in the folder, replacing a file of that name. The format
  // follows the extension: ".png", ".jpg" or ".jpeg". The name must be a plain file name.
  // Returns the full path, or nothing (with a log line) when the picture was not written.
  virtual std::optional<std::string> Save(const Image& image, std::string_view fileName) = 0;
  // Registers a saved file with the picture index.
  virtual void ScanMedia(const std::string& path, std::string_view mimeType) = 0;

  // "image/png" or "image/jpeg" by extension; empty for any other.
  static std::string_view MimeTypeFor(std::string_view fileName);
  // A name without folders, parent references or control characters.
  static bool IsPlainFileName(std::string_view fileName);
};

}  // namespace engine
