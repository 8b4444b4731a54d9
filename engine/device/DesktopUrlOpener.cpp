#include "engine/device/DesktopUrlOpener.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL hands a link to xdg-open from a detached child and reports success whether or not the
// program exists, so a desktop without it would swallow every link in silence.
bool HasLinkOpener() {
#if defined(__linux__)
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view dirs(path);
  while (!dirs.empty()) {
    std::size_t end = dirs.find(':');
    std::filesystem::path dir(std::string(dirs.substr(0, end)));
    std::error_code error;
    if (!dir.empty() && std::filesystem::exists(dir / "xdg-open", error)) return true;
    if (end == std::string_view::npos) break;
    dirs.remove_prefix(end + 1);
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

bool DesktopUrlOpener::OpenChecked(const std::string& url) {
  if (!HasLinkOpener()) {
    Log::Write("Device", "could not open a link: this desktop has no xdg-open to hand it to");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Write("Device", std::string("could not open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
