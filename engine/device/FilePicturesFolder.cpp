/*
 * Keeps pictures in one folder of the file system and works out which folder a desktop run uses.
 * DesktopDirectory only yields a path, which the constructor stores; EnsureExists has to make the
 * folder before Save will write into it. An empty path stands for having no folder, and failures
 * come back as false, an empty string or nothing, mostly with a log line from Save.
 */
#include "engine/device/FilePicturesFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kJpegQuality = 90;

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as unset, so callers test only for null.
  return value && value[0] != '\0' ? value : nullptr;
}

// Reads XDG_PICTURES_DIR from the user-dirs file ("$HOME/Pictures" style), or empty.
std::string PicturesFromUserDirs(const std::string& home) {
  const char* config = Env("XDG_CONFIG_HOME");
  fs::path file = config ? fs::path(config) : fs::path(home) / ".config";
  std::ifstream in(file / "user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::size_t end = line.rfind('"');
    // With the closing quote missing, the search finds the opening one at index 17, below the
    // key's 18 characters; an empty value stops at 18. Both give no folder.
    if (end <= key.size()) return {};
    std::string value = line.substr(key.size(), end - key.size());
    // With home "/home/user", the value "$HOME/Bilder" drops its first five characters and becomes
    // "/home/user/Bilder".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return fs::path(value).is_absolute() ? value : std::string{};
  }
  return {};
}

std::string UserPictures() {
  if (const char* direct = Env("XDG_PICTURES_DIR"); direct && fs::path(direct).is_absolute()) return direct;
  const char* home = Env("HOME");
  if (!home) return {};
  std::string fromFile = PicturesFromUserDirs(home);
  return fromFile.empty() ? (fs::path(home) / "Pictures").string() : fromFile;
}

}  // namespace

FilePicturesFolder::FilePicturesFolder(std::string directory) : directory_(std::move(directory)) {}

bool FilePicturesFolder::Exists() const {
  std::error_code ec;
  return !directory_.empty() && fs::is_directory(directory_, ec);
}

bool FilePicturesFolder::EnsureExists() {
  if (directory_.empty()) return false;
  std::error_code ec;
  // The result is taken from Exists, because create_directories also returns false when the folder
  // was already there.
  fs::create_directories(directory_, ec);
  return Exists();
}

std::optional<std::string> FilePicturesFolder::Save(const Image& image, std::string_view fileName) {
  // Checked before the name is joined to the folder, since separators or ".." could lead the path
  // outside it.
  if (!IsPlainFileName(fileName)) {
    Log::Write("Device", "picture not saved: the file name is not a plain name");
    return std::nullopt;
  }
  std::string_view mime = MimeTypeFor(fileName);
  if (mime.empty() || image.empty() || !Exists()) {
    Log::Write("Device", "picture not saved: no folder, no picture or an unknown format");
    return std::nullopt;
  }
  std::string path = (fs::path(directory_) / fs::path(std::string(fileName))).string();
  bool written = ImageFile::Save(image, path, mime == "image/png" ? ImageFile::Format::Png : ImageFile::Format::Jpeg,
                                 kJpegQuality);
  if (!written) {
    Log::Write("Device", "picture not saved: the file could not be written");
    return std::nullopt;
  }
  return path;
}

void FilePicturesFolder::ScanMedia(const std::string& path, std::string_view mimeType) {
  scans_.push_back({path, std::string(mimeType)});
  Log::Write("Device", "media scan: " + path);
}

std::string FilePicturesFolder::DesktopDirectory(std::string_view appFolder) {
  if (!IsPlainFileName(appFolder)) return {};
  std::string base = UserPictures();
  if (!base.empty()) return (fs::path(base) / std::string(appFolder)).string();
  char* pref = SDL_GetPrefPath("", std::string(appFolder).c_str());
  if (!pref) return {};
  // SDL hands over ownership of the returned string, so it is copied into the path before being
  // freed.
  std::string dir = (fs::path(pref) / "Pictures").string();
  SDL_free(pref);
  return dir;
}

}  // namespace engine
