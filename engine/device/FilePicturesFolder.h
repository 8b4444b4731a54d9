#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/device/PicturesFolder.h"

namespace engine {

// Pictures in a folder of the file system: the desktop's pictures folder in a desktop run, a
// test's output folder in tests. A desktop has no picture index, so scan notifications are
// kept (and logged) for whoever wants to check them.
class FilePicturesFolder : public PicturesFolder {
 public:
  struct ScanNotice {
    std::string path;
    std::string mimeType;
    bool operator==(const ScanNotice&) const = default;
  };

  explicit FilePicturesFolder(std::string directory);

  std::string directory() const override { return directory_; }
  bool Exists() const override;
  bool EnsureExists() override;
  std::optional<std::string> Save(const Image& image, std::string_view fileName) override;
  void ScanMedia(const std::string& path, std::string_view mimeType) override;

  const std::vector<ScanNotice>& scans() const { return scans_; }

  // The user's pictures folder (XDG_PICTURES_DIR, else ~/Pictures) with `appFolder` inside it;
  // without a home, the application's data folder's "Pictures". `appFolder` must be a plain name.
  static std::string DesktopDirectory(std::string_view appFolder);

 private:
  std::string directory_;
  std::vector<ScanNotice> scans_;
};

}  // namespace engine
